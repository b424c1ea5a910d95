# Set-up that the other scripts share; they source it. Nothing here reads standard input or writes
# to standard output, which belong to the program.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

build_packages=(g++ cmake ninja-build libboost-dev libboost-program-options-dev libboost-regex-dev)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here; going on in the hope that you have the like of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    {
        # One unreachable source makes the update fail, yet the install may well succeed.
        "${as_root[@]}" apt-get update -qq || true
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -qq --no-install-recommends "${missing[@]}"
    } </dev/null >&2
}

# One job for each core, but no more than fit in memory: a grammar file takes about 1 GB to compile.
job_count() {
    local jobs kilobytes limit
    jobs=$(nproc)
    kilobytes=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    for limit in /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes; do
        limit=$(cat "$limit" 2>/dev/null) || continue
        [[ $limit != max ]] && ((limit / 1024 < kilobytes)) && kilobytes=$((limit / 1024))
    done
    ((kilobytes / 1200000 < jobs)) && jobs=$((kilobytes / 1200000))
    echo $((jobs > 0 ? jobs : 1))
}

# build DIRECTORY TARGET [CMAKE_OPTION...]: brings the target up to date, silently if it is.
build() {
    local directory=$1 target=$2
    shift 2
    mkdir -p "$directory"
    (
        flock 9 # Another script may be building here.
        if [[ ! -f $directory/CMakeCache.txt ]] && command -v ninja >/dev/null; then
            export CMAKE_GENERATOR=Ninja
        fi
        if (($#)) || [[ ! -f $directory/build.ninja && ! -f $directory/Makefile ]]; then
            if ! cmake -S "$root" -B "$directory" --log-level=WARNING "$@"; then
                # CMake would remember what it found, even once the cause is gone.
                rm -rf "$directory"/{CMakeCache.txt,CMakeFiles,build.ninja,Makefile}
                exit 1
            fi
        fi
        cmake --build "$directory" --target "$target" --parallel "$(job_count)" |
            sed -u '/^ninja: no work to do/d'
    ) 9>"$directory/.lock" </dev/null >&2
}
