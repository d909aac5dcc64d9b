# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the project needs, and their installer. Sourced by the scripts.

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libwebp-dev libpixman-1-dev zlib1g-dev
    libcurl4-openssl-dev libssl-dev
    libtomlplusplus-dev nlohmann-json3-dev libgtest-dev libgmock-dev
    librsvg2-dev libpugixml-dev zlib1g-dev libfontconfig-dev libpng-dev fontconfig fonts-lobstertwo fonts-roboto-slab
)
test_packages=(xvfb xdotool imagemagick jq desktop-file-utils)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$1" 2>/dev/null) == installed* ]]
}

# Installs those of the named packages that are missing, through sudo when not root.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here; going on as if the like of these were installed: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing, and so is sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi

    echo "==> Installing ${missing[*]}"
    # One unreachable source is no reason to give up: the others may have all that is needed.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}"
}
