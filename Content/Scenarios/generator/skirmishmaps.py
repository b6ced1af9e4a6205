# Lays skirmish maps out afresh, each its own way: python3
# skirmishmaps.py <Content/Scenarios> [map.scen...]. One lord's objects get
# new places around its capital and every other lord's objects the same
# places turned (a quarter turn a lord on Four Crowns) or, on Ashen Fork,
# mirrored for the second top corner and
# turned onto the bottom edge for the third lord, so that the walks stay
# fair. The ground is painted by the kind the map's name calls for, alike
# about every lord; the ways to every object are opened and each lord's
# cities joined by roads laid alike. Objects placed once (the neutral ground
# of the fork) keep their cells; every other field of every object stays as
# the description has it. Emberfall and The Great March keep the frames
# they were first laid out from, which no other map shares: Emberfall's
# objects and roads keep their cells, and only its ground is painted anew,
# as open land.
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from relayout import KINDS, Layout, footprint, noise, top_cells  # noqa: E402
from scenfile import Obj, ScenFile  # noqa: E402
from ranks import stand  # noqa: E402


def turned(S, x, y, w, turns):
    for _ in range(turns % 4):
        x, y = S - y - w, x
    return x, y


def quarter_turns(S, n, step):
    """Lord k's objects are lord 0's turned k * step quarter turns."""
    return [(lambda x, y, w, k=k: turned(S, x, y, w, k * step)) for k in range(n)]


def fork(S):
    """The two top corners mirrored, the third lord on the middle of the
    bottom edge: lord 0's frame turned three quarters and moved right."""
    shift = (S - 12) // 2
    return [lambda x, y, w: (x, y),
            lambda x, y, w: (S - x - w, y),
            lambda x, y, w: (y + shift, S - x - w)]


# Per map: the seed, the ground kind its name calls for, the cell of lord
# 0's capital, the transforms of lord 0's places for every lord, and
# the radius of the lake in the middle (the drowned crown), if any.
MAPS = {
    'fourcrowns.scen': dict(seed=7202, kind='water', capital=(4, 4), symmetry=lambda S: quarter_turns(S, 4, 1),
                            lake=4.5),
    'ashenfork.scen': dict(seed=7204, kind='open', capital=(4, 4), symmetry=fork, lake=0),
}

# How far from its capital each kind of object of a lord lies, on a map of
# 72 cells (scaled with the map).
REACH = {
    'owned village': (6, 11), 'CKelVillage': (9, 24), 'CKelRuin': (11, 26), 'CKelCrystal': (4, 17),
    'CKelLandmark': (5, 26), 'CKelBag': (4, 20), 'CKelStack': (10, 24), 'site': (6, 20),
}


class SkirmishLayout(Layout):
    def __init__(s, scen, seed, kind, capital, transforms, lake):
        S = len(scen.terrain)
        s.transforms = transforms
        capitals = [t(capital[0], capital[1], 5) for t in transforms]
        Layout.__init__(s, scen, seed, kind, capitals, None)
        s.lake = lake
        s.scale = S / 72.0
        s.blocks, s.fixed = s.split()

    # ---- who owns what ----
    def split(s):
        """Each lord's placed objects in order, and the objects placed once
        (after the last lord's, keeping their cells)."""
        blocks, fixed = [], []
        for o in s.scen.objs:
            if o.cls == 'CKelPlayer':
                blocks.append([])
                continue
            if blocks and blocks[-1] is not None and any(line.startswith('#') for line in o.before):
                # a commented group written after the lords: placed once
                blocks.append(None)
            placed = o.cls in ('CKelTomb', 'CKelRod') or (footprint(o) and o.get('POS_X') is not None)
            if not blocks or not placed or (o.cls == 'CKelStack' and o.get('INSIDE')):
                continue
            if blocks[-1] is None:
                fixed.append(o)
            else:
                blocks[-1].append(o)
        blocks = [b for b in blocks if b is not None]
        shapes = {tuple(o.cls for o in b) for b in blocks}
        if len(shapes) != 1:
            raise ValueError('the lords do not hold alike objects')
        return blocks, fixed

    def centres(s):
        return [s.centre(k) for k in range(len(s.transforms))]

    def centre(s, side):
        x, y = s.capital_cells[side]
        return x + 2.5, y + 2.5

    def territory(s, c):
        """The lord whose capital lies nearest the cell's middle."""
        ds = [math.dist((c[0] + 0.5, c[1] + 0.5), m) for m in s.centres()]
        return ds.index(min(ds))

    # ---- placing ----
    def reach(s, o):
        if o.cls == 'CKelVillage' and o.get('OWNER'):
            key = 'owned village'
        elif o.cls.startswith('CKelSite'):
            key = 'site'
        else:
            key = o.cls
        near, far = REACH[key]
        return near * s.scale, far * s.scale

    def images(s, x, y, w):
        return [t(x, y, w) for t in s.transforms]

    def fits(s, x, y, w, gap, near, far):
        cx, cy = x + w / 2, y + w / 2
        d = math.dist((cx, cy), s.centre(0))
        if d < near or d > far:
            return None
        spots = s.images(x, y, w)
        centres = s.centres()
        for k, (ix, iy) in enumerate(spots):
            if not s.free(ix, iy, w, gap):
                return None
            c = (ix + w / 2, iy + w / 2)
            own = math.dist(c, centres[k])
            if any(j != k and math.dist(c, m) < own + 2 for j, m in enumerate(centres)):
                return None
        for a in range(len(spots)):
            for b in range(a + 1, len(spots)):
                (ax, ay), (bx, by) = spots[a], spots[b]
                if ax < bx + w + gap and bx < ax + w + gap and ay < by + w + gap and by < ay + w + gap:
                    return None
        return spots

    def place_all(s):
        for o in s.fixed:
            s.rects[o.oid] = (int(o.get('POS_X')), int(o.get('POS_Y')), footprint(o) or 1)
        for k, block in enumerate(s.blocks):
            capital = block[0]
            assert capital.cls == 'CCapital'
            x, y = s.capital_cells[k]
            s.rects[capital.oid] = (x, y, 5)
        for i, o in enumerate(s.blocks[0][1:], start=1):
            w = footprint(o)
            near, far = s.reach(o)
            for attempt in range(6000):
                slack = attempt // 1500
                x = s.rng.randint(1, s.S - w - 1)
                y = s.rng.randint(1, s.S - w - 1)
                spots = s.fits(x, y, w, 1 if attempt < 4500 else 0, near - slack, far + slack)
                if spots:
                    break
            else:
                raise ValueError('no place for %s' % o.oid)
            for block, (ix, iy) in zip(s.blocks, spots):
                s.rects[block[i].oid] = (ix, iy, w)
        s.write_places(o for o in s.scen.objs if o.oid in s.rects and o.get('POS_X') is not None)

    # ---- ground ----
    def inverses(s):
        """For every lord, a map from its cells back to lord 0's frame."""
        S = s.S
        out = []
        for t in s.transforms:
            back = {}
            for y in range(-S, 2 * S):
                for x in range(-S, 2 * S):
                    ix, iy = t(x, y, 1)
                    if 0 <= ix < S and 0 <= iy < S:
                        back[(ix, iy)] = (x, y)
            out.append(back)
        return out

    def paint(s):
        S, rng = s.S, s.rng
        water_share, mountain_share, forest_share = KINDS[s.kind]
        backs = s.inverses()
        fields = [noise(rng, S, 8), noise(rng, S, 6), noise(rng, S, 5)]

        def at(field, x, y):
            fx, fy = backs[s.territory((x, y))][(x, y)]
            # beyond lord 0's edge the frame is read as in a mirror
            fx, fy = [min(abs(v), 2 * (S - 1) - abs(v)) for v in (fx, fy)]
            return field[fy][fx]

        lakes, ridges, woods = [[[at(f, x, y) for x in range(S)] for y in range(S)] for f in fields]
        ridge = [[-abs(v - 0.75) for v in row] for row in ridges]
        # just under seven cells, so that no lord loses its land's outermost cells to the edge
        radius = 7 * s.scale - 0.05
        in_land = {}
        for side, (cx, cy) in enumerate(s.centres()):
            for y in range(S):
                for x in range(S):
                    if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius:
                        in_land[(x, y)] = side
        outside = [(x, y) for y in range(S) for x in range(S) if (x, y) not in in_land]
        water = set()
        if s.lake:
            m = S / 2.0
            water = {(x, y) for (x, y) in outside if math.hypot(x + 0.5 - m, y + 0.5 - m) <= s.lake}
        rest = [c for c in outside if c not in water]
        water |= top_cells(lakes, rest, max(0, (water_share * len(outside) - 100 * len(water)) // len(rest)))
        rest = [c for c in outside if c not in water]
        mountains = top_cells(ridge, rest, mountain_share * len(outside) // len(rest))
        rest = [c for c in outside if c not in water and c not in mountains]
        forest = top_cells(woods, rest, forest_share * len(outside) // max(1, len(rest)))
        grid = [['.'] * S for _ in range(S)]
        for (x, y) in water:
            grid[y][x] = '~'
        for (x, y) in mountains:
            grid[y][x] = '^'
        for (x, y) in forest:
            grid[y][x] = 'n'
        lands = [s.land_letter(side) for side in range(len(s.transforms))]
        for (x, y), side in in_land.items():
            letter = lands[side]
            grid[y][x] = letter.lower() if woods[y][x] > 0.9 else letter
        s.grid, s.lands, s.in_land = grid, lands, in_land

    def land_letter(s, side):
        races = s.scen.head('races').split()
        return {'L_HUMAN': 'H', 'L_DWARF': 'D', 'L_HERETIC': 'E', 'L_UNDEAD': 'U'}[races[side]]

    # ---- ways ----
    def cell_images(s, x, y):
        out = []
        for t in s.transforms:
            ix, iy = t(x, y, 1)
            if 0 <= ix < s.S and 0 <= iy < s.S:
                out.append((ix, iy))
        return out

    def open_ways(s):
        """Every object can be walked to from every capital; where rock or
        water closes lord 0's way, the way is cleared about every lord."""
        occupied = s.occupied()
        capitals = [b[0].oid for b in s.blocks]
        for start in capitals:
            for oid in s.rects:
                if oid == start:
                    continue
                way = s.path(s.border(start), s.border(oid), 12, set(occupied))
                if way is None:
                    raise ValueError('no way to %s' % oid)
                for (x, y) in way:
                    if s.grid[y][x] in '^~':
                        for (ix, iy) in [(x, y)] + (s.cell_images(x, y) if start == capitals[0] else []):
                            if s.grid[iy][ix] in '^~':
                                s.clear(ix, iy)

    def lay_roads(s):
        """Lord 0's cities are joined as on a chapter's map (from beside the
        capital to the nearest city, on from the network to the nearest city
        not yet joined); every other lord gets the same roads turned."""
        cities = [o.oid for o in s.blocks[0] if o.cls in ('CCapital', 'CKelVillage')]
        occupied = s.occupied()
        joined, roads, todo = [cities[0]], set(), set(cities[1:])
        while todo:
            starts = set(roads)
            for c in joined:
                starts |= s.border(c) - set(occupied)
            best = None
            for target in [c for c in cities if c in todo]:
                goals = s.border(target) - set(occupied)
                way = s.path(starts, goals, None, set(occupied)) or s.path(starts, goals, 20, set(occupied))
                if way is not None and (best is None or len(way) < len(best[1])):
                    best = (target, way)
            target, way = best
            roads |= set(way)
            joined.append(target)
            todo.discard(target)
        s.roads = set()
        for (x, y) in roads:
            for (ix, iy) in s.cell_images(x, y):
                if (ix, iy) not in occupied:
                    s.roads.add((ix, iy))
                    if s.grid[iy][ix] in '^~':
                        s.clear(ix, iy)


class KeptLayout(SkirmishLayout):
    """A map whose objects and roads keep their cells, half a turn apart
    for its two lords, and whose ground is painted anew as open land: its
    rock and water become stony ridges where they lie, the woods give way to
    a few groves, alike about both lords, and the lords' lands keep their
    cells."""

    def place_all(s):
        for o in s.scen.objs:
            w = footprint(o)
            if w and o.get('POS_X') is not None and not (o.cls == 'CKelStack' and o.get('INSIDE')):
                s.rects[o.oid] = (int(o.get('POS_X')), int(o.get('POS_Y')), w)

    def paint(s):
        S, old = s.S, s.scen.terrain
        field = noise(s.rng, S, 3)
        # the same value at a cell and at its image half a turn away
        woods = [[field[y][x] + field[S - 1 - y][S - 1 - x] for x in range(S)] for y in range(S)]
        s.lands = [s.land_letter(side) for side in range(len(s.transforms))]
        s.in_land = {(x, y): s.lands.index(old[y][x].upper())
                     for y in range(S) for x in range(S) if old[y][x].upper() in s.lands}
        s.roads = {(int(o.get('POS_X')), int(o.get('POS_Y'))) for o in s.scen.of('CKelRoad')}
        covered = set(s.occupied()) | s.roads
        grid = [['^' if old[y][x] in '^~' else '.' for x in range(S)] for y in range(S)]
        ground = [(x, y) for y in range(S) for x in range(S) if grid[y][x] == '.' and (x, y) not in covered]
        groves = top_cells(woods, ground, GROVE_PERCENT)
        for (x, y), side in s.in_land.items():
            grid[y][x] = s.lands[side]
        for (x, y) in groves:
            grid[y][x] = grid[y][x].lower() if (x, y) in s.in_land else 'n'
        s.grid = grid

    def run(s, Obj):
        s.place_all()
        s.paint()
        s.clear_footprints()
        s.open_ways()
        s.scen.terrain = s.grid


# The share of the open cells under groves on a map painted as open land,
# in percent.
GROVE_PERCENT = 8

# Maps whose objects keep their cells, with the seed of their ground.
KEPT = {
    'emberfall.scen': dict(seed=7201),
}

# Maps laid out once and kept whole: only their groups are set in ranks.
RANKED = ['greatmarch.scen']


def main():
    folder = sys.argv[1]
    names = sys.argv[2:] or list(MAPS) + list(KEPT) + RANKED
    for name in names:
        path = os.path.join(folder, name)
        scen = ScenFile(path)
        S = len(scen.terrain)
        if name in RANKED:
            stand(scen)
            scen.write(path)
            continue
        if name in KEPT:
            layout = KeptLayout(scen, KEPT[name]['seed'], 'open', (3, 3), quarter_turns(S, 2, 2), 0)
        else:
            plan = MAPS[name]
            layout = SkirmishLayout(scen, plan['seed'], plan['kind'], plan['capital'], plan['symmetry'](S),
                                    plan['lake'])
        layout.run(Obj)
        stand(scen)
        scen.write(path)


if __name__ == '__main__':
    main()
