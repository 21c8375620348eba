# Shared by the scripts in this folder. Sourcing it moves to the top of the checkout.
set -euo pipefail

caller_dir=$PWD
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

export LC_ALL=C.UTF-8
export WINEPREFIX=$root/.wine
export WINEDEBUG=-all
# Without the last override a crashed program waits in the debugger for ever.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"

# A path given by the caller, made absolute.
absolute() { (cd "$caller_dir" && realpath -m "$1"); }

# Runs a command and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    scripts/setup
    [ -f "build/$preset/build.ninja" ] || quietly cmake --preset "$preset"
    [ "$preset" != checked ] || ln -sf build/checked/compile_commands.json .
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}

# Makes Wine fill freed memory with a pattern, so that using it fails at once.
poison_heap() { export WINEDEBUG=-all,warn+heap; }

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Runs a command with this checkout's Wine prefix, and ends that Wine afterwards.
with_wine() (
    mkdir -p "$WINEPREFIX"
    exec 8>"$WINEPREFIX/lock"
    flock 8  # A prefix serves one display at a time.
    trap stop_wine EXIT
    # Wine's own services start here, so that they do not hold the command's output open.
    { wineserver -p && wine wineboot; } >/dev/null 2>&1 8>&-
    "$@" 8>&-
)

# The same on an X display of its own, which nobody sees.
with_private_display() (
    exec 7< <(exec Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -noreset 2>/dev/null)
    server=$!
    trap 'kill "$server" 2>/dev/null || true' EXIT
    read -r number <&7 || { echo "Xvfb did not start." >&2; exit 1; }
    DISPLAY=:$number with_wine "$@"
)
