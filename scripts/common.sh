# Shared by the scripts in this folder.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# PRESET names one of CMakePresets.json.
preset=${PRESET:-default}
build_dir=$root/build
[[ $preset == default ]] || build_dir=$root/build-$preset

# Those of packages.txt, and any that are given.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local missing
  mapfile -t missing < <(comm -23 \
    <(printf '%s\n' "$@" | cat - "$root/scripts/packages.txt" | grep -Ev '^(#|$)' | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# Builds the given targets.
build() {
  install_missing_packages
  [[ -f $build_dir/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}" --target "$@" >&2
}
