# Lays a two-lord map out afresh: its ground painted by the kind its name
# calls for, every object moved to a place of its own, the ways to every
# object opened and roads laid between the cities. The objects keep their
# fields; only their cells change.
import heapq
import math
import random

# The cells a map element covers a side.
FOOTPRINT = {'CCapital': 5, 'CKelVillage': 4, 'CKelRuin': 3, 'CKelSiteMerchant': 3, 'CKelSiteMage': 3,
             'CKelSiteMercs': 3, 'CKelSiteTrainer': 3, 'CKelCrystal': 1, 'CKelBag': 1, 'CKelStack': 1,
             'CKelTomb': 1, 'CKelRod': 1}
# Landmark types by their side (GLmark.csv).
LANDMARK_SIDE = {1: 2, 2: 2, 3: 3, 4: 1, 5: 1, 6: 1, 7: 1, 8: 1, 9: 3, 10: 3, 11: 2, 12: 3, 13: 4, 14: 5, 15: 4,
                 16: 5}
# Shares of the cells outside the lords' lands, in percent: water, mountains,
# forest; the rest is plain.
KINDS = {
    'mountain': (3, 30, 18),
    'water': (22, 3, 20),
    'open': (0, 14, 3),
    'forest': (4, 4, 48),
    'mixed': (7, 8, 30),
}
# A shape index for each neighbour mask (up, left, right, down), as the
# editor gives road pieces.
SHAPE_OF_MASK = [0, 13, 12, 9, 15, 10, 2, 6, 14, 3, 8, 7, 11, 4, 5, 1]
LAND_RADIUS = 7


def footprint(o):
    if o.cls == 'CKelLandmark':
        return LANDMARK_SIDE[int(o.get('TYPE')[-4:])]
    return FOOTPRINT.get(o.cls)


def noise(rng, S, scale):
    """Smooth random values 0..1: a coarse grid of random values read
    through bilinear steps, two octaves."""
    field = [[0.0] * S for _ in range(S)]
    for octave, weight in ((scale, 1.0), (max(2, scale // 2), 0.5)):
        n = S // octave + 2
        grid = [[rng.random() for _ in range(n)] for _ in range(n)]
        for y in range(S):
            for x in range(S):
                gx, gy = x / octave, y / octave
                ix, iy = int(gx), int(gy)
                fx, fy = gx - ix, gy - iy
                fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
                a = grid[iy][ix] * (1 - fx) + grid[iy][ix + 1] * fx
                b = grid[iy + 1][ix] * (1 - fx) + grid[iy + 1][ix + 1] * fx
                field[y][x] += weight * (a * (1 - fy) + b * fy)
    return field


def top_cells(values, cells, share):
    """The share (percent) of the cells with the highest values."""
    ranked = sorted(cells, key=lambda c: -values[c[1]][c[0]])
    return set(ranked[:len(ranked) * share // 100])


class Layout:
    def __init__(s, scen, seed, kind, capitals, roles):
        """capitals: the top-left cells of the player's and the foe's
        capital; roles(obj, side) gives the rule for an object's place:
        (near, far) distances from its own lord's capital, or a function of
        the centre of the candidate place that says whether it fits."""
        s.scen, s.rng, s.kind, s.S = scen, random.Random(seed), kind, len(scen.terrain)
        s.capital_cells = capitals
        s.roles = roles
        s.rects = {}  # oid -> (x, y, w)

    # ---- placing ----
    def sides(s):
        side, out = 0, []
        for o in s.scen.objs:
            if o.cls == 'CKelPlayer':
                side = int(o.oid[3:]) - 1
            out.append((o, side))
        return out

    def centre(s, side):
        x, y = s.capital_cells[side]
        return x + 2.5, y + 2.5

    def free(s, x, y, w, gap=1):
        if x < 1 or y < 1 or x + w > s.S - 1 or y + w > s.S - 1:
            return False
        for ox, oy, ow in s.rects.values():
            if x < ox + ow + gap and ox < x + w + gap and y < oy + ow + gap and oy < y + w + gap:
                return False
        return True

    def place_all(s):
        for side, (x, y) in enumerate(s.capital_cells):
            for o, osd in s.sides():
                if o.cls == 'CCapital' and osd == side:
                    s.rects[o.oid] = (x, y, 5)
        first = getattr(s, 'first', set())
        for o, side in sorted(s.sides(), key=lambda pair: 0 if pair[0].oid in first else 1):
            w = footprint(o)
            if w is None or o.oid in s.rects or o.get('POS_X') is None:
                continue
            if o.cls == 'CKelStack' and o.get('INSIDE'):
                continue
            rule = s.roles(o, side)
            s.rects[o.oid] = s.find_place(o, w, side, rule)
        s.write_places(o for o, _ in s.sides() if o.oid in s.rects)

    def write_places(s, placed):
        """Writes each placed object's cell, and to a stack inside another object that object's cell."""
        for o in placed:
            x, y, _ = s.rects[o.oid]
            o.set('POS_X', str(x))
            o.set('POS_Y', str(y))
        for o in s.scen.of('CKelStack'):
            inside = o.get('INSIDE')
            if inside:
                x, y, _ = s.rects[inside]
                o.set('POS_X', str(x))
                o.set('POS_Y', str(y))

    def find_place(s, o, w, side, rule):
        own, other = s.centre(side), s.centre(1 - side)
        for attempt in range(4000):
            x = s.rng.randint(1, s.S - w - 1)
            y = s.rng.randint(1, s.S - w - 1)
            c = (x + w / 2, y + w / 2)
            gap = 1 if attempt < 3000 else 0
            if not s.free(x, y, w, gap):
                continue
            if callable(rule):
                if not rule(c, attempt):
                    continue
            else:
                near, far = rule
                slack = attempt // 1000
                d, e = math.dist(c, own), math.dist(c, other)
                if d < near - slack or d > far + slack or (far < 40 and e < d):
                    continue
            return (x, y, w)
        raise ValueError('no place for %s' % o.oid)

    # ---- ground ----
    def paint(s):
        S, rng = s.S, s.rng
        water_share, mountain_share, forest_share = KINDS[s.kind]
        lands = [s.land_letter(side) for side in (0, 1)]
        in_land = {}
        for side in (0, 1):
            cx, cy = s.centre(side)
            for y in range(S):
                for x in range(S):
                    if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= LAND_RADIUS:
                        in_land[(x, y)] = side
        outside = [(x, y) for y in range(S) for x in range(S) if (x, y) not in in_land]
        grid = [['.'] * S for _ in range(S)]
        water = set()
        if s.kind == 'water':
            water |= s.river()
        lakes = noise(rng, S, 8)
        rest = [c for c in outside if c not in water]
        water |= top_cells(lakes, rest, max(0, water_share * len(outside) // len(rest) - len(water) * 100 // len(rest)))
        ridges = noise(rng, S, 6)
        ridge = [[-abs(v - 0.75) for v in row] for row in ridges]
        rest = [c for c in outside if c not in water]
        mountains = top_cells(ridge, rest, mountain_share * len(outside) // len(rest))
        woods = noise(rng, S, 5)
        rest = [c for c in outside if c not in water and c not in mountains]
        forest = top_cells(woods, rest, forest_share * len(outside) // max(1, len(rest)))
        for (x, y) in water:
            grid[y][x] = '~'
        for (x, y) in mountains:
            grid[y][x] = '^'
        for (x, y) in forest:
            grid[y][x] = 'n'
        # a lord's land keeps its woods; its water and rock become its plain
        for (x, y), side in in_land.items():
            letter = lands[side]
            grid[y][x] = letter.lower() if woods[y][x] > 0.9 else letter
        s.grid = grid
        s.lands = lands
        s.in_land = in_land

    def river(s):
        """A river across the map between the two capitals, two cells wide,
        with a ford every dozen cells."""
        S = s.S
        (ax, ay), (bx, by) = s.centre(0), s.centre(1)
        mx, my = (ax + bx) / 2, (ay + by) / 2
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length  # along the river
        cells = set()
        wobble = s.rng.uniform(0, math.tau)
        for t in range(-2 * S, 2 * S):
            off = 3.0 * math.sin(t / 6.0 + wobble)
            px = mx + nx * t / 2 + dx / length * off
            py = my + ny * t / 2 + dy / length * off
            for k in (-1, 0, 1):
                x, y = int(px + dx / length * k * 0.7), int(py + dy / length * k * 0.7)
                if 0 <= x < S and 0 <= y < S:
                    cells.add((x, y))
        return cells

    def land_letter(s, side):
        races = s.scen.head('races').split()
        return {'L_HUMAN': 'H', 'L_DWARF': 'D', 'L_HERETIC': 'E', 'L_UNDEAD': 'U'}[races[side]]

    def cell_of(s, x, y):
        return s.grid[y][x]

    def clear(s, x, y):
        side = s.in_land.get((x, y))
        s.grid[y][x] = s.lands[side] if side is not None else '.'

    def clear_footprints(s):
        for (x, y, w) in s.rects.values():
            for yy in range(y, y + w):
                for xx in range(x, x + w):
                    s.clear(xx, yy)

    # ---- ways ----
    def occupied(s):
        cells = {}
        for oid, (x, y, w) in s.rects.items():
            for yy in range(y, y + w):
                for xx in range(x, x + w):
                    cells[(xx, yy)] = oid
        return cells

    def border(s, oid):
        x, y, w = s.rects[oid]
        cells = set()
        for i in range(w):
            cells |= {(x + i, y - 1), (x + i, y + w), (x - 1, y + i), (x + w, y + i)}
        return {(a, b) for a, b in cells if 0 <= a < s.S and 0 <= b < s.S}

    def path(s, starts, goals, blocked_cost, avoid):
        """The cheapest way from a start cell to a goal cell over cells not
        in avoid: plain 1, forest 2, water or rock blocked_cost (None: not
        at all)."""
        dist = {}
        heap = []
        for c in starts:
            if c not in avoid:
                dist[c] = 0
                heapq.heappush(heap, (0, c, None))
        came = {}
        while heap:
            d, c, prev = heapq.heappop(heap)
            if c in came:
                continue
            came[c] = prev
            if c in goals:
                way = []
                while c is not None:
                    way.append(c)
                    c = came[c]
                return way[::-1]
            x, y = c
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                n = (nx, ny)
                if not (0 <= nx < s.S and 0 <= ny < s.S) or n in avoid or n in came:
                    continue
                g = s.grid[ny][nx]
                if g in '^~':
                    if blocked_cost is None:
                        continue
                    step = blocked_cost
                else:
                    step = 2 if g.islower() else 1
                if d + step < dist.get(n, 1 << 30):
                    dist[n] = d + step
                    heapq.heappush(heap, (d + step, n, c))
        return None

    def open_ways(s):
        """Every object can be walked to from both capitals: where rock or
        water closes the way, the cheapest way through is cleared."""
        occupied = s.occupied()
        capitals = [oid for oid in s.rects if s.scen.find(oid).cls == 'CCapital']
        for start in capitals:
            for oid in s.rects:
                if oid == start:
                    continue
                avoid = set(occupied)
                way = s.path(s.border(start), s.border(oid), 12, avoid)
                if way is None:
                    raise ValueError('no way to %s' % oid)
                for (x, y) in way:
                    if s.grid[y][x] in '^~':
                        s.clear(x, y)

    def lay_roads(s):
        """From beside the player's capital a road runs to beside the
        nearest city, and on from the network to the nearest city not yet
        joined, round every object."""
        cities = [o.oid for o in s.scen.objs if o.cls in ('CCapital', 'CKelVillage')]
        occupied = s.occupied()
        joined = [cities[0]]
        roads = set()
        todo = set(cities[1:])
        while todo:
            starts = set(roads)
            for c in joined:
                starts |= s.border(c) - set(occupied)
            best = None
            for target in [c for c in cities if c in todo]:
                goals = s.border(target) - set(occupied)
                way = s.path(starts, goals, None, set(occupied))
                if way is None:
                    way = s.path(starts, goals, 20, set(occupied))
                if way is not None and (best is None or len(way) < len(best[1])):
                    best = (target, way)
            target, way = best
            for (x, y) in way:
                if s.grid[y][x] in '^~':
                    s.clear(x, y)
                roads.add((x, y))
            joined.append(target)
            todo.discard(target)
        s.roads = roads

    def write_roads(s, Obj):
        objs = [o for o in s.scen.objs if o.cls != 'CKelRoad']
        pieces = []
        for (x, y) in sorted(s.roads, key=lambda c: (c[1], c[0])):
            mask = 0
            for n in ((x, y - 1), (x - 1, y), (x + 1, y), (x, y + 1)):
                mask = mask << 1 | (1 if n in s.roads else 0)
            oid = '@RO%d,%d' % (x, y)
            pieces.append(Obj('CKelRoad', oid, [('ROAD_ID', oid), ('INDEX', str(SHAPE_OF_MASK[mask])),
                                                 ('POS_X', str(x)), ('POS_Y', str(y))]))
        s.scen.objs = objs + pieces

    def run(s, Obj):
        s.place_all()
        s.paint()
        s.clear_footprints()
        s.open_ways()
        s.lay_roads()
        s.scen.terrain = s.grid
        s.write_roads(Obj)
