# Shared by the set-up scripts (sourced, not run): which of the named Debian
# packages are not installed, and installing them as root.
missing_packages() {  # missing_packages PACKAGE...: prints those not installed, one a line
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}

as_root() {  # as_root COMMAND...: runs it as root, through sudo when not root
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

install_packages() {  # install_packages PACKAGE...: apt-get update, then a quiet install
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "$@"
}
