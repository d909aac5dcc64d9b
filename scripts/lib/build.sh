# shellcheck shell=bash
# Building and testing a CMake preset. Sourced by the scripts, from the project's root.

# One job a core, but no more than memory holds: a compiler may take most of a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    echo "==> Configuring ($1)"
    cmake --preset "$@" --log-level=WARNING
}

# build FOLDER [CMAKE BUILD OPTION...]
build() {
    echo "==> Building in $1/ (the first time takes a few minutes)"
    cmake --build "$@" --parallel "$(job_count)"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    echo "==> Testing $1/"
    ctest --output-on-failure --no-tests=error --parallel "$(job_count)" --test-dir "$@"
}
