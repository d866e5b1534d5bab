# Sums up the lines that the balance measurement writes, one a run: see docs/balance.md.
{
    for (i = 1; i <= NF; ++i) {
        split($i, pair, "=")
        field[pair[1]] = pair[2]
    }
    key = field["gear"] " " field["chapter"]
    runs[key]++
    won[key] += field["won"]
    revived[key] += field["wonRevived"]
    rooms[key] += field["rooms"]
    if (field["stuck"] > 0) stuck[key] = stuck[key] " " field["seed"] ":" field["stuck"]
    if (field["seconds"] != "-" && field["hops"] == 1) {
        n = split(field["seconds"], each, ",")
        for (i = 1; i <= n; ++i) {
            seconds[++count] = each[i] + 0
            if (each[i] < 15) short++
            else if (each[i] > 45) long++
            chapterSeconds[field["chapter"]] += each[i]
            chapterRooms[field["chapter"]]++
        }
    }
}

function sort(values, n, i, j, swap) {
    for (i = 2; i <= n; ++i) {
        for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
            swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
        }
    }
}

END {
    print "gear         chapter  runs  won  won-with-revive  rooms-before-first-death  stuck (seed:level)"
    for (gear_i = 1; gear_i <= 4; ++gear_i) {
        gear = gear_i == 1 ? "tutorial" : gear_i == 2 ? "career" : gear_i == 3 ? "career-more" : "stayput"
        for (chapter = 1; chapter <= 5; ++chapter) {
            key = gear " " chapter
            if (!(key in runs)) continue
            printf "%-12s %7d %5d %4d %16d %25.1f  %s\n", gear, chapter, runs[key], won[key], revived[key], rooms[key] / runs[key], stuck[key]
        }
    }
    sort(seconds, count)
    printf "\nordinary rooms cleared: %d; seconds: 10%% %d, median %d, 90%% %d; under 15 s: %d, over 45 s: %d\n",
        count, seconds[int(count * 0.1) + 1], seconds[int(count * 0.5) + 1], seconds[int(count * 0.9) + 1], short, long
    for (chapter = 1; chapter <= 5; ++chapter) {
        if (chapterRooms[chapter]) printf "chapter %d: mean %.1f s over %d rooms\n", chapter, chapterSeconds[chapter] / chapterRooms[chapter], chapterRooms[chapter]
    }
}
