# What the scripts share; sourced, not run:
#
#     . "$(dirname "$0")/lib.sh"

# fail <message>: says what went wrong, as the running script, and ends it.
fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# answer_help <first argument>: where it is -h or --help, prints the running script's opening
# comment, which gives its usage, and ends it.
answer_help() {
    case ${1:-} in
    -h | --help)
        # Scripts change to the project's root first: a relative $0 may be the former folder's.
        local file=$0
        [ -f "$file" ] || file=$OLDPWD/$0
        awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$file"
        exit 0
        ;;
    esac
}

# usage_error <message>: says what is wrong with the command line, and where its usage is, and
# ends the script with status 2.
usage_error() {
    echo "$(basename "$0"): $*" >&2
    echo "usage: $0 --help" >&2
    exit 2
}

# page_commands <page> <words>: the commands of the page's first indented block after a line
# with words, as the page gives them to type.
page_commands() {
    awk -v words="$2" 'index($0, words) { found = 1; next }
        found && /^    / { sub(/^    /, ""); print; started = 1; next }
        started { exit }' "$1"
}

# packages_in <list>: the packages a list names, one a line.
packages_in() {
    case $1 in
    */control)
        # Build-Depends, on its lines that follow; each "name (version) <profiles>", and
        # debhelper-compat the virtual package that debhelper provides.
        awk '/^Build-Depends:/ { field = 1; sub(/^Build-Depends:/, ""); print; next }
            field && /^[ \t]/ { print; next }
            field && !/^#/ { exit }' "$1" | tr ',' '\n' | grep -v '<!nocheck>' |
            awk 'NF { print $1 }' | sed 's/^debhelper-compat$/debhelper/'
        ;;
    *) grep -hv -e '^#' -e '^[[:space:]]*$' "$1" ;;
    esac
}

# cache_folder: where what is made once per machine is kept (the Windows Qt's package, Wine's
# prefixes, the Debian 12 chroot): PLIVARN_CACHE_DIR, by default the user's cache folder's
# plivarn/.
cache_folder() {
    printf '%s\n' "${PLIVARN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/plivarn}"
}

# require_committed <what the last commit is for>: fails where the working tree differs from its
# last commit, which a second build or a newcomer takes.
require_committed() {
    [ -z "$(git status --porcelain --untracked-files=no)" ] ||
        fail "the working tree differs from its last commit, $1"
}

# debian_version: the Debian package's version as its changelog's newest entry gives it, 1.00-1.
debian_version() {
    dpkg-parsechangelog -l debian/changelog -S Version
}

# release_commit: the commit that the version's release is made from, as CMakeLists.txt records
# it beside the version.
release_commit() {
    sed -n 's/^set(PLIVARN_RELEASE_COMMIT \([0-9a-f]*\))$/\1/p' CMakeLists.txt
}

# is_release: whether the last commit's upstream source is the release's: the release commit, or
# a later one that differs from it in debian/ alone, or in CMakeLists.txt's record of it.
is_release() {
    local release
    release=$(release_commit)
    git cat-file -e "$release^{commit}" 2>/dev/null || return 1
    git diff --quiet "$release" HEAD -- . ':(exclude)debian' ':(exclude)CMakeLists.txt' &&
        [ -z "$(git diff "$release" HEAD -- CMakeLists.txt | grep '^[-+][^-+]' |
            grep -v '^[-+]set(PLIVARN_RELEASE_COMMIT ')" ]
}

# package_version: the version of the Debian package of the last commit: the changelog's where
# that is the release; else, as Debian versions a snapshot of a later commit, the upstream
# version, +git, the commit's date and its short name, and the first Debian revision:
# 1.00+git20270103.1234abc-1.
package_version() {
    if is_release; then
        debian_version
        return
    fi
    local upstream
    upstream=$(debian_version)
    printf '%s+git%s.%s-1\n' "${upstream%-*}" \
        "$(TZ=UTC git log -1 --format=%cd --date=format-local:%Y%m%d)" \
        "$(git rev-parse --short=7 HEAD)"
}

# snapshot_entry <tree>: where the last commit is a snapshot, the changelog's entry for it in
# tree's debian/changelog, of the commit's time, by the newest entry's maintainer: in the place
# of the newest entry while that is the package's only one (it is not in Debian yet: the first
# upload is the snapshot), else before the others.
snapshot_entry() {
    local version changelog=$1/debian/changelog maintainer date commit entries
    version=$(package_version)
    [ "$version" != "$(debian_version)" ] || return 0
    maintainer=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
    date=$(LC_ALL=C TZ=UTC git log -1 --format=%cd --date=format-local:'%a, %d %b %Y %H:%M:%S +0000')
    commit=$(git rev-parse --short=7 HEAD)
    entries=$(grep -c '^plivarn (' "$changelog")
    {
        echo "plivarn ($version) unstable; urgency=medium"
        echo
        if [ "$entries" -eq 1 ]; then
            sed -n '/^  \*/,/^ -- /{/^ -- /d;p}' "$changelog" | sed '${/^$/d}'
        fi
        echo "  * Snapshot of the upstream source at commit $commit."
        echo
        echo " -- $maintainer  $date"
        if [ "$entries" -gt 1 ]; then
            echo
            cat "$changelog"
        fi
    } >"$changelog.new"
    mv "$changelog.new" "$changelog"
}

# debian_source <folder> [release]: Plivarn's Debian source package, in folder: the upstream
# source as git archive makes it, but for debian/, plivarn_<upstream version>.orig.tar.gz;
# dpkg-source's .debian.tar.xz (the last commit's debian/) and .dsc; and the source unpacked
# there, plivarn-<upstream version>/. The last commit's, a snapshot where it is no release
# (package_version); with release, the release's, whose upstream source is the release commit's,
# the same at every later commit. Whoever hands the package out names themselves in
# PLIVARN_PACKAGE_MAINTAINER ("Name <address>"): the maintainer of the package and of its
# changelog's entry.
debian_source() {
    local folder=$1 version upstream tree revision=HEAD
    version=$(package_version)
    if [ "${2:-}" = release ]; then
        version=$(debian_version)
        revision=$(release_commit)
    fi
    upstream=${version%-*}
    tree=$folder/plivarn-$upstream
    mkdir -p "$folder"
    rm -rf "$tree"
    cmake -DSOURCE_DIR="$PWD" -DREVISION="$revision" \
        -DARCHIVE="$folder/plivarn_$upstream.orig.tar.gz" -DPREFIX="plivarn-$upstream" \
        -DEXCLUDE=debian -P cmake/sourcearchive.cmake
    tar -xzf "$folder/plivarn_$upstream.orig.tar.gz" -C "$folder"
    git archive --format=tar HEAD debian | tar -xf - -C "$tree"
    [ "${2:-}" = release ] || snapshot_entry "$tree"
    # The modes that Git gives, whatever the umask and the user.
    chmod -R u+rwX,go+rX,go-w "$tree"
    if [ -n "${PLIVARN_PACKAGE_MAINTAINER:-}" ]; then
        sed -i "s|^Maintainer: .*|Maintainer: $PLIVARN_PACKAGE_MAINTAINER|" "$tree/debian/control"
        sed -i "0,/^ -- /s|^ -- .*>  | -- $PLIVARN_PACKAGE_MAINTAINER  |" "$tree/debian/changelog"
    fi
    (cd "$folder" && dpkg-source --build "plivarn-$upstream" >/dev/null)
}

# built_version <folder>: the version of the Debian package whose source package folder holds.
built_version() {
    local dsc
    dsc=$(ls "$1"/plivarn_*.dsc 2>/dev/null | head -n 1)
    [ -n "$dsc" ] || { echo "no source package in $1" >&2; return 1; }
    sed -n 's/^Version: //p' "$dsc"
}

# debian_mirror: the machine's own Debian mirror, as its sources name it.
debian_mirror() {
    local mirror
    mirror=$(grep -hs -e '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{ print $2 }' |
        grep -v -e security -e '^$' | head -n 1 || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' \
        /etc/apt/sources.list 2>/dev/null || true)
    printf '%s\n' "${mirror:-http://deb.debian.org/debian}"
}

# debian_name <suite>: how people call a Debian release of its suite: Debian 12 for bookworm,
# Debian 13 for trixie, Debian unstable for sid.
debian_name() {
    case $1 in
    bookworm) echo "Debian 12" ;;
    trixie) echo "Debian 13" ;;
    sid) echo "Debian unstable" ;;
    *) echo "Debian $1" ;;
    esac
}

# debian_base [<suite>]: a fresh Debian of suite (minbase; bookworm unless told), as a tarball
# made with debootstrap from the mirror, once per machine, in the cache folder; its path. Where
# the mirror's Release file for the suite is past its Valid-Until date (a snapshot of sid's),
# its apt is told to take it all the same, and says so. As root.
debian_base() {
    local suite=${1:-bookworm} cache base
    cache=$(cache_folder)
    base=$cache/debian-$suite-minbase.tar.gz
    [ "$suite" != bookworm ] || base=$cache/debian-12-minbase.tar.gz
    mkdir -p "$cache"
    (
        flock 9
        [ -f "$base" ] && exit 0
        echo "Making a $(debian_name "$suite") chroot with debootstrap, from $(debian_mirror)" >&2
        made=$(mktemp -d)
        trap 'rm -rf "$made"' EXIT
        debootstrap --variant=minbase "$suite" "$made/root" "$(debian_mirror)" >"$made/log" 2>&1 ||
            { tail -n 30 "$made/log" >&2; exit 1; }
        cp /etc/resolv.conf "$made/root/etc/resolv.conf"
        if ! chroot "$made/root" apt-get update >"$made/update.log" 2>&1; then
            grep -q 'is no longer valid\|expired' "$made/update.log" ||
                { cat "$made/update.log" >&2; exit 1; }
            echo "The mirror's $suite is past its Valid-Until date: its chroot's apt takes it" >&2
            echo 'Acquire::Check-Valid-Until "false";' \
                >"$made/root/etc/apt/apt.conf.d/90plivarn-expired-mirror"
        fi
        rm -rf "$made/root/var/lib/apt/lists/"* "$made/root/etc/resolv.conf"
        tar --numeric-owner -C "$made/root" -czf "$base.partial" .
        mv "$base.partial" "$base"
    ) 9>"$base.lock" || return 1
    printf '%s\n' "$base"
}

# in_container <root> <command>...: runs command as root in the system unpacked in folder root,
# made its root file system (pivot_root), not merely its root folder (chroot): the kernel lets no
# chrooted process make a user namespace, which a plain user's tests make there. In mount,
# process and interprocess namespaces of its own, which end with it, with the machine's network
# and devices; as root.
in_container() {
    unshare --mount --propagation private --pid --ipc --fork --kill-child bash -c '
        set -euo pipefail
        root=$1
        shift
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --make-rslave "$root/dev"
        mount -t sysfs sysfs "$root/sys"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        cd "$root"
        mkdir -p .host
        pivot_root . .host
        exec chroot . /bin/sh -c "umount -l /.host && rmdir /.host && exec \"\$@\"" sh "$@"
    ' in_container "$@"
}

# build_fact <build folder> <name>: a fact of a configured build, from the build-facts file that
# CMake writes there (cmake/BuildFacts.cmake).
build_fact() {
    local facts=$1/build-facts name value
    [ -f "$facts" ] || { echo "no $facts: configure that build first" >&2; return 1; }
    while IFS='=' read -r name value; do
        [ "$name" = "$2" ] && { printf '%s\n' "$value"; return 0; }
    done <"$facts"
    echo "no fact $2 in $facts" >&2
    return 1
}

# How the scripts become root, where they must (to install Debian packages): as they are where
# they run as root, else through sudo. become_root first makes sure that it works.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Whether the script has a terminal that sudo can ask for a password at: not in CI, cron or a
# pipeline started from a desktop, where a question would wait for ever.
has_terminal() {
    { : </dev/tty; } 2>/dev/null
}

# become_root <why> <command>: makes sure that as_root works from here on, saying first why
# root is needed: as root; through sudo without a password; or through sudo asking for the
# user's password at their terminal, as any installer does. Never waits for a password that no
# terminal can give. Where none of that can be (no sudo, a user sudo refuses, no terminal), says
# so and gives the one command to run as root instead (command, through su), and fails.
become_root() {
    [ "$(id -u)" -ne 0 ] || return 0
    sudo -n true 2>/dev/null && return 0
    echo "$1" >&2
    local why
    if ! command -v sudo >/dev/null; then
        why="sudo is not installed"
    elif ! has_terminal; then
        why="there is no terminal for sudo to ask for your password at"
    else
        sudo -v && return 0
        why="sudo did not let $(id -un) act as root"
    fi
    echo "Root is needed, and $why. As root, run:" >&2
    echo >&2
    echo "    su -c '$2'" >&2
    echo >&2
    echo "(su asks for root's password), then this command again." >&2
    return 1
}

# apt_get <arguments>: apt-get, as root, without questions. Another package manager may hold the
# lock for a while: unattended upgrades, which a fresh machine runs soon after it starts, or apt
# in another terminal; it is waited for, up to PLIVARN_APT_LOCK_WAIT seconds (15 minutes unless
# told).
lock_wait=${PLIVARN_APT_LOCK_WAIT:-900}
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}
# apt_update: apt-get update, the same way. It waits for no lock itself (apt 2.6): it is tried
# again while another holds the lock.
apt_update() {
    local deadline=$((SECONDS + lock_wait)) output said=
    until output=$(apt_get update -q 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || [ $SECONDS -ge $deadline ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ -n "$said" ] || echo "Waiting, up to $lock_wait s, for another package manager:" \
            "$(grep -m 1 -o 'Could not get lock.*' <<<"$output")"
        said=1
        sleep 1
    done
    printf '%s\n' "$output"
}

# check_sums <build folder>: SHA256SUMS beside the build's packages names each of them, and the
# source shipped with them, and nothing else, with its true SHA-256, as whoever has them checks
# them (sha256sum --check).
check_sums() {
    local listed expected
    listed=$(awk '{ print $2 }' "$1/SHA256SUMS" | sort)
    expected=$(echo "$(build_fact "$1" packages) $(build_fact "$1" sources)" | tr ' ' '\n' |
        grep . | sort)
    if [ "$listed" != "$expected" ]; then
        echo "$1/SHA256SUMS names:" $listed "; the packages are:" $expected >&2
        return 1
    fi
    (cd "$1" && sha256sum --check --strict SHA256SUMS)
}

# start_xvfb <folder> <pid variable> <display variable>: starts a private X server (Xvfb,
# 1024x768, no TCP), its log in folder, and waits for it; sets the variables named to its process,
# which the caller ends, and to its display. Never reset: an X server resets as its last client
# leaves, and drops whoever connects meanwhile (a window manager starting while a probe of it
# disconnects). It ends with its caller, however that ends.
start_xvfb() {
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$1/display" >"$1/xvfb.log" 2>&1 &
    printf -v "$2" '%s' "$!"
    local tries
    for tries in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || { cat "$1/xvfb.log" >&2; echo "Xvfb did not start" >&2; return 1; }
    printf -v "$3" ':%s' "$(cat "$1/display")"
}

# visible_window <name> <seconds>: the first visible window whose whole name is name, once one
# shows within seconds; fails where none does. xdotool's search ends at a window that vanishes
# while it looks (BadWindow): it looks again.
visible_window() {
    local deadline=$((SECONDS + $2)) window
    while [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -z "$window" ] || { printf '%s\n' "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# build_elsewhere <folder> <command>: runs command (bash) in folder, as someone else would build
# there: with another home, time zone, locale, umask and user name. What is made once per machine
# (the Windows Qt's package, Wine's prefixes, the Debian chroots) stays shared: it is no part of
# what is built.
build_elsewhere() {
    local folder=$1 command=$2 home status=0
    home=$(mktemp -d)
    (
        cd "$folder"
        umask 077
        env HOME="$home" PLIVARN_CACHE_DIR="$(cache_folder)" \
            TZ=Pacific/Kiritimati LANG=C.UTF-8 LC_ALL=C.UTF-8 USER=someone \
            bash -c "$command"
    ) || status=$?
    rm -rf "$home"
    return $status
}
