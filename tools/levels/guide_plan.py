"""First Steps: the guided first level, one lesson to a room.

Run, jump, push a crate, keep off spikes, cross crumbling platforms, outrun falling rocks, spray a
tag, let a box blow a way open, finish. Every lesson is shown where a mistake costs little: a
checkpoint waits at the door of each room that can kill, and no room can be left without what it
teaches. Heights and gaps stay well inside the cat's reach (a held jump rises 3.24 units and carries
6.15 at full speed).
"""

from tmx_writer import Plan, Ref


def build() -> Plan:
    p = Plan("guide", isGuideLevel=True, difficulty="Easy", theme="Laboratory")

    # Rooms, left to right. Floors: 0 in the first two, then up a step, up a crate, and level on.
    p.on("Rooms")
    wake = p.room("wake-up room", 0, 0, 14, 6)
    jump = p.room("jump room", 14, 0, 17, 7)
    crate = p.room("crate room", 31, 1.8, 11, 7)
    spikes = p.room("spike room", 42, 5.4, 19, 6)
    crumble = p.room("crumble room", 61, 1.4, 21, 10)
    rocks = p.room("rockfall room", 82, 5.4, 19, 5.5)
    tag = p.room("tag room", 101, 5.4, 13, 6)
    blast = p.room("blast tunnel", 114, 5.4, 15, 1.6, gateInfluenceDistance=6.0)
    exit_ = p.room("exit room", 129, 5.4, 13, 6)

    p.on("Gates")
    p.gate("out of the wake-up room", (13, 0.8), (16, 0.8))
    p.gate("up the step", (30, 2.6), (33, 2.6))
    p.gate("up from the crate", (41, 6.2), (44, 6.2))
    p.gate("down to the crumble room", (60, 6.2), (63, 6.2))
    p.gate("out of the crumble room", (81, 6.2), (84, 6.2))
    p.gate("into the tag room", (100, 6.2), (103, 6.2))
    p.gate("into the blast tunnel", (113, 6.2), (116, 6.2))
    p.gate("out of the blast tunnel", (128, 6.2), (131, 6.2))

    p.on("Course")
    p.point("start", "Start", 2, 0)
    p.point("spike room checkpoint", "Checkpoint", 45, 5.4)
    p.point("crumble room checkpoint", "Checkpoint", 63.5, 5.4)
    p.point("rockfall checkpoint", "Checkpoint", 84.5, 5.4)
    p.point("blast tunnel checkpoint", "Checkpoint", 116.5, 5.4)
    p.rect("finish", "Finish", 138, 5.4, 2.5, 4)

    # 1. Run: nothing to jump, coins lead to the door.
    p.on("Wake-up room")
    # They hold still: the first screen is calm until the cat moves.
    p.coins("run coins", *[(x, 0.5) for x in (5, 6.5, 8, 9.5, 11)], floatAmplitude=0.0)

    # 2. Jump: a bench to hop, then the step up to the next room's floor (1.8).
    p.on("Jump room")
    p.rect("bench", "CompressingPlatform", 21, 0.6, 2, 0.4, compressAmount=0.1)
    p.coin_arc("bench coins", 19.5, 24.5, 1.2, 1.6, 5)
    p.coins("step coins", (28.5, 1.5), (29.5, 2.4), (30.5, 2.6))

    # 3. Push: the step out (3.6 up) is beyond a jump; from the crate's top it is easy. The kerb
    # keeps the crate off the left wall, so it can always be got behind and pushed right.
    p.on("Crate room")
    p.rect("kerb", "CompressingPlatform", 33.2, 1.8, 0.4, 0.3, compressAmount=0.0)
    training_crate = p.rect("training crate", "Crate", 35, 1.8, 0.9, 0.9)
    p.coins("ledge coins", (40.6, 3.4), (41.4, 4.8), (41.6, 6.0))

    # 4. Danger: two rows of spikes to jump, wide apart.
    p.on("Spike room")
    p.rect("first spikes", "Spikes", 49, 5.4, 1.5, 0.5)
    p.rect("second spikes", "Spikes", 54, 5.4, 2.0, 0.5)
    p.coin_arc("spike coins", 47.8, 51.7, 6.0, 1.6, 4)
    p.coin_arc("spike coins again", 52.8, 57.2, 6.0, 1.8, 4)

    # 5. Crumbling platforms: ledges on both walls at the door's height, three crumblers between,
    # spikes on the pit floor so a fall ends at the checkpoint on the first ledge.
    p.on("Crumble room")
    p.rect("first ledge", "CompressingPlatform", 61, 5.0, 4, 0.4, compressAmount=0.0)
    p.rect("first crumbler", "FallingPlatform", 66.5, 5.0, 2, 0.4)
    p.rect("second crumbler", "FallingPlatform", 70.5, 5.0, 2, 0.4)
    p.rect("third crumbler", "FallingPlatform", 74.5, 5.0, 2, 0.4)
    p.rect("last ledge", "CompressingPlatform", 78, 5.0, 4, 0.4, compressAmount=0.0)
    p.rect("pit spikes", "Spikes", 61, 1.4, 21, 0.5)
    p.coins("crumbler coins", (67.5, 6.2), (71.5, 6.2), (75.5, 6.2))

    # 6. Falling rocks: each lets go as the cat passes below; a running cat is past before it lands.
    p.on("Rockfall room")
    for i, x in enumerate((88, 92.5, 97)):
        p.point(f"rock {i + 1}", "FallingRock", x, 10.9, ropeLength=1.5, enablePendulum=False)
    p.coins("rock coins", *[(x, 5.9) for x in (89.5, 94, 98.5)])

    # 7. Tag: a quiet room with a wide wall to spray.
    p.on("Tag room")
    p.coins("tag coins", (106, 6.0), (107, 6.0), (108, 6.0))

    # 8. Explosive boxes: the tunnel is too low to jump them; bump, back off, wait for the bang.
    p.on("Blast tunnel")
    p.rect("blast box", "ExplosiveBox", 122, 5.4, 0.8, 0.8)
    p.rect("second blast box", "ExplosiveBox", 122.8, 5.4, 0.8, 0.8)

    p.on("Exit room")
    p.coins("exit coins", (133, 6.0), (134.5, 6.0), (136, 6.0))

    # Where the crate goes: against the far wall, under the way out. Added last so that every other
    # object keeps its id.
    p.on("Crate room")
    p.rect("crate target", "CrateTarget", 40.6, 1.8, 1.2, 1.1, crate=Ref(training_crate))

    # The lessons, by room.
    p.props.update(
        jumpUnlockRoom=Ref(jump),
        pushBoxRoom=Ref(crate),
        dangerObstacleRoom=Ref(spikes),
        breakingPlatformRoom=Ref(crumble),
        fallingObstacleRoom=Ref(rocks),
        graffitiUnlockRoom=Ref(tag),
        explosiveBoxRoom=Ref(blast),
    )
    del wake, exit_
    return p
