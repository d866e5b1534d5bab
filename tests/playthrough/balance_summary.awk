# Sums up the lines that the balance measurement writes, one a run: see docs/balance.md.
function isCampaign(gear) {
    return gear == "tutorial" || gear == "career" || gear == "career-more" || gear == "stayput"
}

{
    delete field
    for (i = 1; i <= NF; ++i) {
        split($i, pair, "=")
        field[pair[1]] = pair[2]
    }
    gear = field["gear"]
    key = gear " " field["chapter"]
    runs[key]++
    won[key] += field["won"]
    revived[key] += field["wonRevived"]
    rooms[key] += field["rooms"]
    picks[key] += field["soughtPicks"]
    if (field["stuck"] > 0) stuck[key] = stuck[key] " " field["seed"] ":" field["stuck"]
    if (!isCampaign(gear) && !(gear in trialSeen)) {
        trialSeen[gear] = 1
        trials[++trialCount] = gear
    }
    if (field["seconds"] != "-" && field["hops"] == 1) {
        n = split(field["seconds"], each, ",")
        for (i = 1; i <= n; ++i) {
            keySeconds[key] += each[i]
            keyRooms[key]++
            if (!isCampaign(gear)) continue
            seconds[++count] = each[i] + 0
            if (each[i] < 15) short++
            else if (each[i] > 45) long++
            chapterSeconds[field["chapter"]] += each[i]
            chapterRooms[field["chapter"]]++
        }
    }
    # What a won run of the career paid, by chapter and prop.
    if ((gear == "career" || gear == "career-more") && field["won"] == 1 && field["paid"] != "-") {
        wonPaid[field["chapter"]]++
        n = split(field["paid"], each, ",")
        for (i = 1; i <= n; ++i) {
            split(each[i], prop, ":")
            paid[field["chapter"] " " prop[1]] += prop[2]
            props[prop[1]] = 1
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
    if (count > 0) {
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
    if (length(wonPaid) > 0) {
        print "\nwhat a won career run paid on average (the result and the rooms' gold), by prop id"
        line = "chapter  won"
        for (id in props) ids[++idCount] = id + 0
        sort(ids, idCount)
        for (i = 1; i <= idCount; ++i) line = line sprintf(" %6d", ids[i])
        print line
        for (chapter = 1; chapter <= 5; ++chapter) {
            if (!wonPaid[chapter]) continue
            line = sprintf("%7d %4d", chapter, wonPaid[chapter])
            for (i = 1; i <= idCount; ++i) line = line sprintf(" %6.1f", paid[chapter " " ids[i]] / wonPaid[chapter])
            print line
        }
    }
    if (trialCount > 0) {
        sort(trials, trialCount)
        print "\ntrial                    chapter  runs  won  won-with-revive  rooms-before-first-death  room-seconds  picks  stuck (seed:level)"
        for (t = 1; t <= trialCount; ++t) {
            for (chapter = 1; chapter <= 5; ++chapter) {
                key = trials[t] " " chapter
                if (!(key in runs)) continue
                printf "%-24s %7d %5d %4d %16d %25.1f %13.1f %6.1f  %s\n", trials[t], chapter, runs[key], won[key], revived[key], rooms[key] / runs[key], keyRooms[key] ? keySeconds[key] / keyRooms[key] : 0, picks[key] / runs[key], stuck[key]
            }
        }
    }
}
