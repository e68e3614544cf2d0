#!/bin/sh
# Times the program's start from outside: from the moment the process is
# started to the first paint of the verse pane of the main window, under a
# virtual X display, as a new user (a fresh home folder with the data files
# copied in). Prints each run and the median of the runs.
#
#   bench/startup.sh BUILD-FOLDER [RUNS]      (needs xvfb-run)
set -eu
build=$1
runs=${2:-10}
probe="$build/bench/scrivela_startup_probe"
data="${XDG_DATA_HOME:-$HOME/.local/share}/scrivela/bibles"
[ -x "$probe" ] || { echo "no $probe" >&2; exit 1; }
[ -f "$data/kjv.mdb" ] || { echo "no $data/kjv.mdb" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/scrivela/bibles" "$home/.config"
cp "$data"/*.mdb "$home/.local/share/scrivela/bibles/"
# The new-feature notice is a box of its own; it would only come after the window.
printf '[new]\ngospel=yes\n' > "$home/.config/scrivela.ini"

cat > "$home/run.sh" <<INNER
#!/bin/sh
i=0
while [ \$i -lt $runs ]; do
  start=\$(date +%s%N)
  painted=\$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" "$probe" 2>/dev/null)
  echo \$(( (painted - start) / 1000000 ))
  i=\$((i + 1))
done
INNER
chmod +x "$home/run.sh"
xvfb-run -a -s "-screen 0 1280x800x24" "$home/run.sh" > "$home/times.txt"
echo "start to first paint of the verse pane, ms:" $(cat "$home/times.txt")
sort -n "$home/times.txt" | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; print "median:", m, "ms" }'
