# shellcheck shell=bash
# The browser build's tools: a Debian 13 root with its emscripten, and the libraries that the game links, built there
# from Debian's source packages. Made once in the user's cache folder, then reused. Sourced by scripts/web, from the
# project's root.

web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/mirthwick/web
web_root=$web_cache/root
# Inside the root: the libraries, built for the browser, and the sources that they came from.
web_prefix=/opt/mirthwick-web
web_sources=/var/cache/mirthwick-sources

# Debian 13's emscripten is the first whose standard library has all the ranges that the game uses.
web_suite=trixie
web_root_packages=(
    emscripten cmake ninja-build meson make pkg-config dpkg-dev python3 ca-certificates gcc libc6-dev
    libtomlplusplus-dev nlohmann-json3-dev
)
# Source packages, in the order in which they need each other.
web_libraries=(zlib libpng1.6 pixman libwebp nettle libsdl2 libsdl2-mixer)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The archive that this machine's own packages come from.
debian_mirror() {
    local mirror
    mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    [[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
    [[ -n $mirror ]] || { echo "cannot tell which Debian archive this machine uses" >&2; return 1; }
    echo "$mirror"
}

# in_root [--user] COMMAND...: runs a shell command in the root, with the project at the same path as outside and its
# own /proc and /dev. The mounts end with the command.
in_root() {
    local user=()
    if [[ $1 == --user ]]; then
        user=(--userspec="$(id -u):$(id -g)")
        shift
    fi
    local project=$PWD
    # shellcheck disable=SC2016 # the inner shell expands them
    as_root unshare --mount --propagation private bash -c '
        set -e
        root=$1 project=$2
        shift 2
        mkdir -p "$root/proc" "$root/dev" "$root$project"
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --bind "$project" "$root$project"
        exec chroot "$@"
    ' bash "$web_root" "$project" "${user[@]}" "$web_root" env -i HOME=/tmp PATH=/usr/bin:/bin:/usr/sbin:/sbin \
        LANG=C.UTF-8 bash -euo pipefail -c "cd '$project' && $*"
}

make_web_root() {
    [[ -e $web_root/.made ]] && return
    install_packages debootstrap
    local mirror
    mirror=$(debian_mirror)
    echo "==> Making a Debian 13 root for the browser build in $web_root (once; about 3 GB)"
    as_root rm -rf "$web_root.part"
    as_root mkdir -p "$web_cache"
    as_root debootstrap --variant=minbase --include="$(IFS=,; echo "${web_root_packages[*]}")" \
        "$web_suite" "$web_root.part" "$mirror"
    echo "deb-src $mirror $web_suite main" | as_root tee "$web_root.part/etc/apt/sources.list.d/sources.list" >/dev/null
    as_root mv "$web_root.part" "$web_root"
    as_root touch "$web_root/.made"
}

# The emscripten build of one source package, into the prefix. Each leaves a mark, so a broken run goes on where it
# stopped.
build_web_library() {
    local package=$1 mark=$web_root$web_prefix/.built-$1
    [[ -e $mark ]] && return
    echo "==> Building $package for the browser"
    # Where the archive lacks Debian's part of a source package, its upstream tarball is enough.
    in_root "rm -rf $web_sources/$package && mkdir -p $web_sources/$package && cd $web_sources/$package &&
             { apt-get source --download-only -qq $package >/dev/null 2>&1 || true; } &&
             if ls *.dsc >/dev/null 2>&1; then dpkg-source --no-check -x *.dsc >/dev/null;
             else tar -xf *.orig.tar.*; fi &&
             cd \$(find . -mindepth 1 -maxdepth 1 -type d) &&
             bash '$PWD/scripts/lib/web-library.sh' $package $web_prefix"
    as_root touch "$mark"
}

make_web_libraries() {
    if [[ ! -e $web_root/var/lib/apt/lists/.sources ]]; then
        echo "==> Reading the list of Debian's source packages"
        in_root "apt-get update -qq && touch /var/lib/apt/lists/.sources"
    fi
    local package
    for package in "${web_libraries[@]}"; do build_web_library "$package"; done
    install_web_headers
}

# toml++ and nlohmann's JSON can be headers alone, so Debian's packages of them serve the browser as they are.
install_web_headers() {
    local mark=$web_root$web_prefix/.built-headers
    [[ -e $mark ]] && return
    in_root "cp -r /usr/include/toml++ /usr/include/nlohmann $web_prefix/include/ &&
             mkdir -p $web_prefix/share/pkgconfig $web_prefix/share/cmake &&
             cp -r /usr/share/cmake/nlohmann_json $web_prefix/share/cmake/"
    local version
    version=$(in_root "dpkg-query --show --showformat='\${Version}' libtomlplusplus-dev")
    printf '%s\n' "Name: tomlplusplus" "Description: toml++, as headers alone" "Version: ${version%%[-+]*}" \
        "Cflags: -I$web_prefix/include -DTOML_HEADER_ONLY=1" |
        as_root tee "$web_root$web_prefix/share/pkgconfig/tomlplusplus.pc" >/dev/null
    as_root touch "$mark"
}

