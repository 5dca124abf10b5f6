# Sourced by the benches that time a before and an after side by side. Each round runs both on
# all cores, then both with the X server and the game pinned to two cores, so that a slow spell
# of a busy machine falls on the two alike. Needs `run NAME WHAT CORES [PREFIX...]` and $before,
# $after, $rounds and $two_cores; `run` reads the round it is in from $round.
interleaved_rounds() {
    for round in $(seq 1 "$rounds"); do
        run before "$before" all
        run after "$after" all
        run before "$before" two taskset -c "$two_cores"
        run after "$after" two taskset -c "$two_cores"
    done
}
