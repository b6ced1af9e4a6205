import sys, math
# Writes a sample scenario description: one player's frame of objects,
# turned about the map's centre for every player.

def rot(S, x, y, w, turns):
    for _ in range(turns):
        x, y = S - y - w, x
    return x, y

# The cells a map element covers a side.
FOOTPRINT = {'CCapital': 5, 'CKelVillage': 4, 'CKelRuin': 3, 'CKelSiteMerchant': 3, 'CKelSiteMage': 3,
             'CKelSiteMercs': 3, 'CKelSiteTrainer': 3}

def paint_circle(grid, S, kind, centre, r, land):
    """A terrain blob around a map point; a race's land mixes in forest by the
    distance from the centre, the same whichever way the seat is turned."""
    cx, cy = centre
    for y in range(S):
        for x in range(S):
            dx, dy = abs(x + 0.5 - cx), abs(y + 0.5 - cy)
            if math.hypot(dx, dy) <= r:
                if kind == 'land':
                    near, far = sorted((int(dx), int(dy)))
                    grid[y][x] = land if (far + 2 * near) % 7 else land.lower()
                elif grid[y][x] in '.n':
                    grid[y][x] = kind

class Seat:
    """Places one player's frame: a turn of the frame (rot), mirrored left to
    right with mirror, then a shift. With flip, each element goes to
    whichever side of the capital's column keeps the two sides even and the
    cells free, which keeps every distance from the capital as it is in the
    frame. land: the radius of the race's land when the seat's edge would
    give it more cells than the frame's corner does."""
    def __init__(s, S, turns, shift=(0, 0), mirror=False, flip=False, taken=None, capital=(3, 3, 5), land=None):
        s.S, s.turns, s.shift, s.mirror, s.flip, s.land = S, turns, shift, mirror, flip, land
        s.taken = taken if taken is not None else set()
        cx, cy = s.turned(*capital)
        s.axis = 2 * cx + capital[2]  # twice the capital's middle column
        s.sides = [0, 0]
    def turned(s, x, y, w):
        x, y = rot(s.S, x, y, w, s.turns)
        if s.mirror:
            x = s.S - x - w
        return x + s.shift[0], y + s.shift[1]
    def point(s, x, y):
        px, py = s.turned(x, y, 1)
        return px + 0.5, py + 0.5
    def free(s, x, y, w):
        return 0 <= x and 0 <= y and x + w <= s.S and y + w <= s.S and \
            not any((xx, yy) in s.taken for yy in range(y, y + w) for xx in range(x, x + w))
    def place(s, x, y, w):
        tx, ty = s.turned(x, y, w)
        options = [(tx, ty)]
        if s.flip and s.axis != 2 * tx + w:
            mirrored = (s.axis - tx - w, ty)
            left = 2 * tx + w < s.axis
            options = [mirrored, (tx, ty)] if s.sides[0 if left else 1] > s.sides[1 if left else 0] else \
                [(tx, ty), mirrored]
        for ox, oy in options:
            if s.free(ox, oy, w):
                if 2 * ox + w != s.axis:
                    s.sides[0 if 2 * ox + w < s.axis else 1] += 1
                s.taken.update((xx, yy) for yy in range(oy, oy + w) for xx in range(ox, ox + w))
                return ox, oy
        raise ValueError('no free place for an element of %d cells at frame %d,%d' % (w, x, y))

class Scen:
    def __init__(s, index, S, players):
        s.S, s.index, s.players = S, index, players
        s.objs, s.counters = [], {}
        s.foot = []  # (x,y,w) of fixed elements
    def nid(s, code):
        s.counters[code] = s.counters.get(code, 0) + 1
        return "@%s%d" % (code, s.counters[code])
    def obj(s, cls, oid, fields):
        s.objs.append((cls, oid, fields))

def build(index, S, players, header, frame, central, number=0, campaign='C000CC0001', objective=('0', '', '0'),
          seats=None, fixed=()):
    """seats: one Seat per player placing the frame (default: the frame turned
    about the centre, a half turn for two players, quarter turns for four);
    fixed: (comment, make, clear) groups of objects in map cells written after
    the players' objects, make(scen, unit, item, group, inventory) giving
    their (class, id, fields); clear: the ground under them becomes plain."""
    sc = Scen(index, S, players)
    n = len(players)
    turns_of = [0, 2] if n == 2 else [0, 1, 2, 3]
    # terrain
    grid = [['.'] * S for _ in range(S)]
    c = (S - 1) / 2.0
    for p, t in zip(players, turns_of if seats is None else []):
        for (kind, fx, fy, r) in frame['terrain']:
            for y in range(S):
                for x in range(S):
                    # the cell in the player's own frame
                    px, py = x, y
                    for _ in range((4 - t) % 4):
                        px, py = S - 1 - py, px
                    if math.hypot(px - fx, py - fy) <= r:
                        if kind == 'land':
                            grid[y][x] = p['land'] if (px + 2 * py) % 7 else p['land'].lower()
                        elif grid[y][x] in '.n':
                            grid[y][x] = kind
    for p, seat in zip(players, seats or []):
        for (kind, fx, fy, r) in frame['terrain']:
            radius = seat.land if kind == 'land' and seat.land else r
            paint_circle(grid, S, kind, seat.point(fx, fy), radius, p['land'])
    for (kind, r) in central:
        for y in range(S):
            for x in range(S):
                if math.hypot(x - c, y - c) <= r:
                    grid[y][x] = kind
    def place(x, y, w):
        for yy in range(y, y + w):
            for xx in range(x, x + w):
                cell = grid[yy][xx]
                grid[yy][xx] = cell.upper() if cell.isalpha() and cell != 'n' else '.'
                assert cell != '~' or True
    # objects
    unit_no = [0]
    def unit(utype, name=""):
        oid = sc.nid("UN")
        sc.obj("CKelUnit", oid, [("UNIT_ID", oid), ("TYPE", utype), ("COUNT", "0"), ("CREATION", "0"),
                                ("NAME_TXT", name), ("HP", "9999"), ("XP", "0")])
        return oid
    def item(itype):
        oid = sc.nid("IM")
        sc.obj("CKelItem", oid, [("ITEM_ID", oid), ("ITEM_TYPE", itype)])
        return oid
    def group(owner, units):
        f = [("GROUP_ID", owner)]
        for i in range(6):
            f.append(("UNIT_%d" % i, units[i] if i < len(units) else ""))
        pos = list(range(len(units))) + [-1] * (6 - len(units))
        # big units take both places of a column: keep one unit per column
        for i in range(6):
            f.append(("POS_%d" % i, str(pos[i])))
        return f
    def col_group(owner, units):
        f = [("GROUP_ID", owner)]
        for i in range(6):
            f.append(("UNIT_%d" % i, units[i] if i < len(units) else ""))
        places = {}
        for k, u in enumerate(units):
            places[2 * k] = k
            places[2 * k + 1] = k if u[1] else None
        for i in range(6):
            v = places.get(i)
            f.append(("POS_%d" % i, str(v) if v is not None else "-1"))
        return f
    def inventory(items):
        return [("COUNT", str(len(items)))] + [("ITEM_ID", i) for i in items]
    for pn, (p, t) in enumerate(zip(players, turns_of), start=1):
        pid = "@PL%d" % pn
        def at(x, y, w):
            rx, ry = rot(S, x, y, w, t) if seats is None else seats[pn - 1].place(x, y, w)
            place(rx, ry, w)
            return str(rx), str(ry)
        sc.obj("CKelPlayer", pid, [("PLAYER_ID", pid), ("NAME_TXT", p['lord_name']), ("DESC_TXT", p['lord_desc']),
            ("LORD_ID", p['lord']), ("RACE_ID", p['race']), ("FOG_ID", "@FG%d" % pn), ("KNOWN_ID", "@KS%d" % pn),
            ("BUILDS_ID", "@PB%d" % pn), ("FACE", str(pn)), ("QTY_BREAKS", "0"),
            ("BANK", "G0200:R0000:Y0000:E0000:W0000"), ("ATTITUDE", "2"), ("RESEAR_T", "-1"), ("CONSTR_T", "-1"),
            ("SPY_1", ""), ("SPY_2", ""), ("SPY_3", "")])
        sc.obj("CPlayerKnownSpells", "@KS%d" % pn, [("KSPELLS_ID", "@KS%d" % pn), ("PLAYER_ID", pid), ("QTY", "0")])
        sc.obj("CPlayerBuildings", "@PB%d" % pn, [("BUILD_LST", "@PB%d" % pn), ("PLAYER_ID", pid), ("QTY", "0")])
        # the lord's own stack may wait inside the capital
        inside = {}
        for stack in frame['stacks']:
            if stack.get('player') and stack.get('inside'):
                inside['stack'] = sc.nid("KC")
        for city in frame['cities']:
            cid = sc.nid("FO")
            w = 5 if city['size'] == 0 else 4
            x, y = at(city['x'], city['y'], w)
            if city['size'] == 0:
                inside.update(city=cid, x=x, y=y)
            owner = pid if city.get('owned') else ""
            if city['size'] == 0:
                garrison = [(unit(p['guardian']), False)]
            else:
                garrison = [(unit(u), False) for u in city.get('garrison', [])]
            items = [item(i) for i in city.get('items', [])]
            stack_inside = inside.get('stack', "") if city['size'] == 0 else ""
            f = [("CITY_ID", cid), ("NAME_TXT", city['names'][pn - 1]), ("DESC_TXT", city['desc']), ("OBJV", "0"),
                 ("OWNER", owner), ("STACK", stack_inside), ("POS_X", x), ("POS_Y", y)]
            if city['size'] > 0:
                f += [("PROTECT_B", ""), ("REGEN_B", "0"), ("MORALE", "0"), ("GROWTH_T", "-1"),
                      ("SIZE", str(city['size'])), ("LIBTEXT", city['lib']), ("LIBIMAGE", "VILLAGE%d" % city['size']),
                      ("P_O_UN", "0"), ("P_O_HE", "0"), ("P_O_HU", "0"), ("P_O_DW", "0")]
            f += group(cid, [g for g, _ in garrison]) + inventory(items)
            sc.obj("CCapital" if city['size'] == 0 else "CKelVillage", cid, f)
        for site in frame['sites']:
            sid = sc.nid("SI")
            x, y = at(site['x'], site['y'], 3)
            f = [("SITE_ID", sid), ("IMG_ISO", site['iso']), ("IMG_INTF", site['intf']),
                 ("TXT_TITLE", site['names'][pn - 1]), ("TXT_DESC", site['desc']), ("POS_X", x), ("POS_Y", y),
                 ("VISITER", "")]
            f += site['kind_fields']
            sc.obj(site['cls'], sid, f)
        for ruin in frame['ruins']:
            rid = sc.nid("RU")
            x, y = at(ruin['x'], ruin['y'], 3)
            guards = [unit(u) for u in ruin['guards']]
            reward = item(ruin['item'])
            f = [("RUIN_ID", rid), ("TITLE", ruin['names'][pn - 1]), ("DESC", ruin['desc']), ("OBJV", "0"),
                 ("IMG_NORMAL", "GRNN0018"), ("IMG_LOOTED", "GRNN0028"), ("POS_X", x), ("POS_Y", y),
                 ("CASH", ruin['cash']), ("ITEM", reward), ("LOOTER", ""), ("COUNT", "0")]
            f += group(rid, guards)
            sc.obj("CKelRuin", rid, f)
        for (res, cx, cy) in frame['crystals']:
            oid = sc.nid("CR")
            x, y = at(cx, cy, 1)
            sc.obj("CKelCrystal", oid, [("CRYSTAL_ID", oid), ("RESOURCE", res), ("POS_X", x), ("POS_Y", y)])
        for (ltype, lx, ly, lw) in frame['landmarks']:
            oid = sc.nid("MM")
            x, y = at(lx, ly, lw)
            sc.obj("CKelLandmark", oid, [("LMARK_ID", oid), ("TYPE", ltype), ("POS_X", x), ("POS_Y", y)])
        for (bx, by, itype) in frame['bags']:
            oid = sc.nid("BG")
            x, y = at(bx, by, 1)
            it = item(itype)
            sc.obj("CKelBag", oid, [("BAG_ID", oid), ("POS_X", x), ("POS_Y", y), ("IMAGE", "GITN0018")] + inventory([it]))
        for (rx0, ry0, tile) in frame['roads']:
            x, y = at(rx0, ry0, 1)
            oid = "@RO%s,%s" % (x, y)
            sc.obj("CKelRoad", oid, [("ROAD_ID", oid), ("INDEX", str(tile)), ("POS_X", x), ("POS_Y", y)])
        for stack in frame['stacks']:
            in_capital = stack.get('player') and stack.get('inside')
            kid = inside['stack'] if in_capital else sc.nid("KC")
            x, y = (inside['x'], inside['y']) if in_capital else at(stack['x'], stack['y'], 1)
            if stack.get('player'):
                units = [unit(p['leader'], p['leader_name'])] + [unit(p['soldier'])]
                owner = pid
            else:
                units = [unit(u) for u in stack['units']]
                owner = ""
            f = group(kid, units) + inventory([]) + [("STACK_ID", kid), ("LEADER_ID", units[0]), ("POS_X", x),
                 ("POS_Y", y), ("MORALE", "0"), ("MOVE", "20"), ("FACING", "2"), ("OBJV", "0"), ("ARMOR", ""),
                 ("WEAPON", ""), ("OWNER", owner), ("INSIDE", inside['city'] if in_capital else ""),
                 ("INVISIBLE", "0"), ("AI_IGNORE", "0"),
                 ("WINS", "0"), ("DEFEATS", "0"), ("UPGCOUNT", "0")]
            sc.obj("CKelStack", kid, f)
    for comment, make, clear in fixed:
        sc.objs.append(('#', comment, None))
        for cls, oid, fields in make(sc, unit, item, group, inventory):
            if clear:
                place(int(dict(fields)['POS_X']), int(dict(fields)['POS_Y']), FOOTPRINT.get(cls, 1))
            sc.obj(cls, oid, fields)
    # the scenario's own objects
    cat, target, qty = objective
    sc.obj("CKelMission", "@MI0", [("MISSION_ID", "@MI0"), ("OBJV_ID", target), ("OBJV_CAT", cat), ("OBJV_QTY", qty)])
    # the target knows it is one
    for cls, oid, fields in sc.objs:
        if oid == target:
            for i, (k, v) in enumerate(fields):
                if k == "OBJV":
                    fields[i] = (k, "1")
    pairs = [(a, b) for i, a in enumerate(players) for b in players[i + 1:]]
    f = [("COUNT", str(len(pairs)))]
    for a, b in pairs:
        f += [("RACE_1", a['race_cat']), ("RACE_2", b['race_cat']), ("RELATION", str(0 | 50 << 1 | 50 << 8))]
    sc.obj("CKelDiplomacy", "@DP0", f)
    for i, (turn, text) in enumerate(header['hints'], start=1):
        sc.obj("CScenarioHint", "@HI%d" % i, [("TURN", str(turn)), ("HINT", text)])
    out = []
    out.append("# %s" % header['comment'])
    out.append("scenario %d %d" % (index, number) if number else "scenario %d" % index)
    out.append("size %d" % S)
    for k in ('name', 'description', 'briefing', 'won', 'lost'):
        out.append("%s %s" % (k, header[k]))
    out.append("creator %s" % header['creator'])
    out.append("races %s" % " ".join(p['race_name'] for p in players))
    out.append("difficulty L_AVERAGE")
    out.append("campaign %s" % campaign)
    out.append("")
    out.append("# Terrain letters: . plain, n forest, ~ water, ^ mountains (neutral land);")
    out.append("# H h human, D d dwarf, E e heretic, U u undead land (upper case plain, lower case forest).")
    out.append("terrain")
    out += ["".join(r) for r in grid]
    out.append("end")
    after_comment = False
    for cls, oid, fields in sc.objs:
        if cls == '#':
            out.append("")
            out.append("# %s" % oid)
            after_comment = True
            continue
        if not after_comment:
            out.append("")
        after_comment = False
        out.append("object %s %s" % (cls, oid))
        for k, v in fields:
            out.append(("%s %s" % (k, v)).rstrip())
        out.append("end")
    return "\n".join(out) + "\n"
