# Sourced by ./play and ./test: installs what is missing and builds.

packages=(
    clang-16 clang-format-16 libclang-rt-16-dev llvm-16 cmake ninja-build mold ccache pkg-config git
    libsdl2-dev libsdl2-image-dev libfreetype-dev libharfbuzz-dev libopenal-dev libglm-dev
    libboost1.81-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libprotozero-dev libicu-dev ca-certificates
    libtsl-ordered-map-dev nlohmann-json3-dev libfmt-dev libcli11-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev libprotobuf-dev protobuf-compiler
    fonts-quicksand fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk iso-flags-svg
)

install_packages() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian. Pellmoor needs the equivalents of: ${packages[*]}" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    install_packages
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
