# Lays the race campaigns' chapters and First Steps out afresh and sets
# their stories' objects: python3 chapters.py <Content/Scenarios>.
# Every chapter gets its own layout and the ground its name calls for; the
# goals rise from a village near the lord to the foe's capital; the foe
# starts stronger in every chapter; the war band, the village and the ruin
# that a story names are the map's own. The descriptions stay the sources:
# this rewrites the objects' cells, the ground, the roads and the story
# objects, and keeps every other field as it is.
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from relayout import Layout  # noqa: E402
from scenfile import Obj, ScenFile  # noqa: E402
from stories import CHAPTERS, FOE_START, NEUTRALS, PLAYER_START, RACES  # noqa: E402
from ranks import stand  # noqa: E402


def capitals(seed):
    """The top-left cells of the two capitals: the player's near an edge at
    an angle of its own, the foe's across the map."""
    rng = random.Random(seed)
    angle = rng.uniform(0, math.tau)
    spots = []
    for a, r in ((angle, 17.5), (angle + math.pi + rng.uniform(-0.7, 0.7), 17.5)):
        cx = min(max(23.5 + r * math.cos(a), 4.5), 43.5)
        cy = min(max(23.5 + r * math.sin(a), 4.5), 43.5)
        spots.append((int(round(cx - 2.5)), int(round(cy - 2.5))))
    return spots


def segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def across(p, a, b):
    """How far p lies from the middle between a and b along the way from a
    to b: the river of a water chapter runs across that middle."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    return ((p[0] - (a[0] + b[0]) / 2) * dx + (p[1] - (a[1] + b[1]) / 2) * dy) / math.hypot(dx, dy)


def roles_for(chapter, layout_of):
    goal = chapter.get('goal_village')
    band = chapter.get('war_band')
    ruin = chapter.get('goal_ruin')

    def roles(o, side):
        lay = layout_of()
        own, other = lay.centre(side), lay.centre(1 - side)
        if o.oid == goal and chapter.get('guard'):
            # a guarded goal lies a week's march from the lord, past the
            # villages that train the army for it, and away from the foe
            near, far = chapter.get('goal_reach', (20, 26))
            return lambda c, k: near - k // 1000 <= math.dist(c, own) <= far + k // 1000 and \
                math.dist(c, other) > 15 - k // 500 and \
                (not chapter.get('goal_by_river') or abs(across(c, own, other)) <= 2 + k // 1000)
        if o.oid in chapter.get('road_villages', ()):
            # a small village of the foe's half laid on the lord's road to
            # the goal instead, one more stage of the march
            g = lay.rects[goal]
            start, target = lay.centre(0), (g[0] + 2, g[1] + 2)
            return lambda c, k: segment_distance(c, start, target) <= 5 + k // 1000 and \
                12 - k // 1000 <= math.dist(c, start) and math.dist(c, target) >= 7 - k // 1000 and \
                math.dist(c, start) < math.dist(c, lay.centre(1))
        if o.oid == goal:
            # the first goal lies a few days' march from the lord, far from
            # the foe
            return lambda c, k: 8 - k // 1000 <= math.dist(c, own) <= 13 + k // 1000 and \
                math.dist(c, other) > 22 - k // 500
        if o.oid == band:
            return lambda c, k: 9 - k // 1000 <= math.dist(c, other) <= 15 + k // 1000 and \
                math.dist(c, own) > 16 - k // 500
        if o.oid == ruin:
            return lambda c, k: abs(math.dist(c, own) - math.dist(c, other)) <= 3 + k // 500 and \
                math.dist(c, own) > 12
        if o.cls == 'CKelVillage':
            return (6, 11) if o.get('OWNER') else (8, 22)
        if o.cls == 'CKelStack':
            near = (11, 22)
            if goal is not None:
                # nothing stands on the road to the first goal
                g = lay.rects.get(goal)
                if g is not None:
                    target = (g[0] + 2, g[1] + 2)
                    start = lay.centre(0)
                    return lambda c, k: 11 - k // 1000 <= math.dist(c, own) <= 22 + k // 1000 and \
                        math.dist(c, own) < math.dist(c, other) + 2 and segment_distance(c, start, target) > 7
            return near
        if o.cls == 'CKelRuin':
            return (10, 24)
        if o.cls.startswith('CKelSite'):
            return (6, 20)
        if o.cls == 'CKelCrystal':
            return (4, 16)
        return (5, 30)
    return roles


def relay(path, chapter):
    scen = ScenFile(path)
    holder = {}
    roles = roles_for(chapter, lambda: holder['layout'])
    layout = Layout(scen, chapter['seed'], chapter['kind'], capitals(chapter['seed']), roles)
    holder['layout'] = layout
    # the goal village is placed before the others so that the stacks keep
    # off the road to it and the villages on that road find it
    layout.first = {chapter.get('goal_village')}
    layout.run(Obj)
    return scen, layout


def new_unit(scen, utype, name=''):
    number = 1 + max(int(o.oid[3:]) for o in scen.of('CKelUnit'))
    oid = '@UN%d' % number
    return Obj('CKelUnit', oid, [('UNIT_ID', oid), ('TYPE', utype), ('COUNT', '0'), ('CREATION', '0'),
                                 ('NAME_TXT', name), ('HP', '9999'), ('XP', '0')])


def set_units(scen, holder, units):
    """The group of a stack or city holds these (type, name) units: its
    units are reused in order, new ones written before it, the rest dropped."""
    old = [v for v in (holder.get('UNIT_%d' % i) for i in range(6)) if v]
    ids = []
    for i, (utype, name) in enumerate(units):
        if i < len(old):
            unit = scen.find(old[i])
            unit.set('TYPE', utype)
            unit.set('NAME_TXT', name)
        else:
            unit = new_unit(scen, utype, name)
            scen.objs.insert(scen.objs.index(holder), unit)
        ids.append(unit.oid)
    scen.objs = [o for o in scen.objs if o.oid not in old[len(units):]]
    for i in range(6):
        holder.set('UNIT_%d' % i, ids[i] if i < len(ids) else '')
        holder.set('POS_%d' % i, str(i) if i < len(ids) else '-1')
    if holder.get('LEADER_ID') is not None:
        holder.set('LEADER_ID', ids[0])


def capital_stack(scen, player):
    for o in scen.of('CKelStack'):
        if o.get('OWNER') == player and o.get('INSIDE'):
            return o
    raise ValueError('no stack in the capital of %s' % player)


def tell(scen, chapter):
    """Sets the chapter's goal, its story objects, the starting armies and
    the texts that name them."""
    races = scen.head('races').split()
    own, foe = RACES[races[0]], RACES[races[1]]
    number = chapter['number']
    capital = [n.strip() for n in next(o for o in scen.of('CCapital') if o.get('OWNER') == '@PL2')
               .get('NAME_TXT').split('|')]
    capital = capital * 3 if len(capital) == 1 else capital

    def told(text):
        """The text with the foe's capital named in each language."""
        return ' | '.join(part.replace('{cap}', capital[i]) for i, part in enumerate(text.split(' | ')))
    for key in ('briefing', 'won', 'lost'):
        if key in chapter['texts']:
            scen.set_head(key, told(chapter['texts'][key]))
    scen.of('CScenarioHint')[0].set('HINT', told(chapter['texts']['hint']))
    # the French texts leave a space before a colon, as every other does
    parts = scen.head('description').split(' | ')
    parts[2] = re.sub(r'^(Chapitre \d+):', r'\1 :', parts[2])
    scen.set_head('description', ' | '.join(parts))
    if number == 0:
        scen.set_head('difficulty', 'L_EASY')
    # the goal
    target = chapter.get('goal_village') or chapter.get('goal_ruin') or chapter.get('war_band') or ''
    category = {'capital': '0', 'ruin': '1', 'band': '2', 'village': '3'}[chapter['goal']]
    mission = scen.of('CKelMission')[0]
    mission.set('OBJV_ID', target)
    mission.set('OBJV_CAT', category)
    for o in scen.objs:
        if o.get('OBJV') is not None:
            o.set('OBJV', '1' if o.oid == target else '0')
    if chapter['goal'] == 'village':
        village = scen.find(target)
        village.set('NAME_TXT', chapter['village'])
        village.set('OWNER', '')
        if chapter.get('guard'):
            set_units(scen, village, [(NEUTRALS[k], '') for k in chapter['guard']])
    if chapter['goal'] == 'ruin':
        ruin = scen.find(target)
        ruin.set('TITLE', chapter['ruin'])
        scen.find(ruin.get('ITEM')).set('ITEM_TYPE', chapter['loot'])
    if chapter['goal'] == 'band':
        band = scen.find(target)
        band.set('OWNER', '@PL2')
        set_units(scen, band, [(foe['captain'], chapter['band_leader'])] + [(foe[k], '') for k in chapter['band']])
    # the starting armies
    soldiers, gold = chapter.get('lord_start', PLAYER_START)
    stack = capital_stack(scen, '@PL1')
    leader = scen.find(stack.get('UNIT_0'))
    set_units(scen, stack, [(leader.get('TYPE'), leader.get('NAME_TXT'))] + [(own[k], '') for k in soldiers])
    scen.find('@PL1').set('BANK', 'G%04d:R0000:Y0000:E0000:W0000' % gold)
    soldiers, gold = chapter.get('foe_start', FOE_START[number])
    stack = capital_stack(scen, '@PL2')
    leader = scen.find(stack.get('UNIT_0'))
    leader_type = foe['captain'] if number == 4 else leader.get('TYPE')
    set_units(scen, stack, [(leader_type, leader.get('NAME_TXT'))] + [(foe[k], '') for k in soldiers])
    scen.find('@PL2').set('BANK', 'G%04d:R0000:Y0000:E0000:W0000' % gold)
    # the guardian of the foe's capital, and soldiers of the foe's own race
    # beside it where the chapter sets them
    capital = next(o for o in scen.of('CCapital') if o.get('OWNER') == '@PL2')
    guardian = scen.find(capital.get('UNIT_0'))
    garrison = chapter.get('foe_garrison', [])
    set_units(scen, capital, [(guardian.get('TYPE'), '')] + [(foe[k], '') for k in garrison])


def main():
    folder = sys.argv[1]
    for name, chapter in CHAPTERS.items():
        path = os.path.join(folder, name)
        scen, _ = relay(path, chapter)
        tell(scen, chapter)
        stand(scen)
        scen.write(path)


if __name__ == '__main__':
    main()
