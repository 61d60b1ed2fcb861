#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, but
# only those that are missing, so a second run costs nothing.
#   bash scripts/setup.sh        what `make run`, `make test` and the rest need
#   bash scripts/setup.sh fuzz   and clang with libFuzzer, for `make fuzz`
#   bash scripts/setup.sh display   and an X server in memory, for `make startup-time`
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra fontconfig xdg-utils
)

for extra in "$@"; do
  case "$extra" in
    # clang's compiler runtime holds libFuzzer and clang's sanitizers;
    # llvm brings the symbolizer that names the frames of a report.
    fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
    # The timings of the real window want a real X server without a window
    # manager; one in memory will do.
    display) packages+=(xvfb) ;;
    *)
      echo "setup.sh: unknown extra '$extra' (known: fuzz, display)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
