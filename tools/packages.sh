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

install_missing() {  # install_missing WHO WHAT PACKAGE...: installs those not installed, saying so as WHO
  local who="$1" what="$2" missing
  shift 2
  mapfile -t missing < <(missing_packages "$@")
  if [ ${#missing[@]} -eq 0 ]; then
    echo "$who: every $what is installed"
    return 0
  fi
  echo "$who: installing ${missing[*]}"
  install_packages "${missing[@]}"
}
