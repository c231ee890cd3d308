# Shared by ./play and ./test: installs the Debian packages the build needs.
# Usage: ensure_packages pkg...
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this, then try again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

BUILD_PACKAGES=(g++ cmake make pkg-config libsqlite3-dev nlohmann-json3-dev libboost-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev)
TEST_PACKAGES=(ninja-build libgtest-dev libgmock-dev libbenchmark-dev chromium fonts-noto-color-emoji python3 openssl
  libcpp-httplib-dev libbrotli-dev)
