#!/bin/bash
# Builds one of Debian's source packages with emscripten, in its unpacked folder, and installs it into PREFIX.
# Run inside the browser build's root by scripts/lib/web.sh: web-library.sh PACKAGE PREFIX
set -euo pipefail
package=$1 prefix=$2

# A main module that loads others takes only position-independent code.
export CFLAGS="-O2 -fPIC" PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
jobs=$(nproc)

cmake_build() {
    emcmake cmake -S . -B web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" >/dev/null 2>&1 ||
        { echo "cannot configure $package" >&2; exit 1; }
    cmake --build web-build --parallel "$jobs" >/dev/null
    cmake --install web-build >/dev/null
}

case $package in
zlib)
    # Debian's source lacks what its CMake build needs for Windows, so it is built the older way.
    emconfigure ./configure --static --prefix="$prefix" >/dev/null
    emmake make -j"$jobs" libz.a >/dev/null
    emmake make install >/dev/null ;;
libpng1.6)
    cmake_build -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_TOOLS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" ;;
pixman)
    # A page has no processor features to pick at run time, and no threads: meson would find emscripten's.
    sed -i "s/^dep_threads = dependency('threads')/dep_threads = null_dep/" meson.build
    cat >web-cross.txt <<EOF
[binaries]
c = 'emcc'
ar = 'emar'
strip = 'emstrip'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
    meson setup web-build --cross-file web-cross.txt --prefix="$prefix" --default-library=static --buildtype=release \
        -Dtests=disabled -Ddemos=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled -Dtimers=false \
        -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled -Darm-simd=disabled -Dneon=disabled \
        -Da64-neon=disabled -Dmips-dspr2=disabled -Dloongson-mmi=disabled -Drvv=disabled >/dev/null
    ninja -C web-build install >/dev/null ;;
libwebp)
    cmake_build -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF \
        -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
        -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF ;;
nettle)
    # Only its hashes: the game checks the SHA-256 digest of a module. Its build makes tables with the root's own gcc.
    # Unpacking leaves the generated files no newer than their sources, and the root has no autotools to remake them.
    touch aclocal.m4 && touch configure config.h.in ./*.in
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --disable-assembler \
        --disable-public-key --disable-documentation --disable-openssl >/dev/null
    emmake make -j"$jobs" libnettle.a >/dev/null
    emmake make install-headers install-static install-pkgconfig >/dev/null ;;
libsdl2)
    cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=OFF ;;
libsdl2-mixer)
    # Ogg music through the stb_vorbis that it carries, and nothing else.
    cmake_build -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF ;;
*)
    echo "no recipe for $package" >&2
    exit 1 ;;
esac
