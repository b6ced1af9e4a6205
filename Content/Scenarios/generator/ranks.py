# Sets every group a map places (stacks, garrisons, ruin guards) as a player
# would: big units each fill a column, small melee fighters stand in the
# front line (the even places), archers, casters and healers behind them
# (the odd places). A group keeps its units and their order; only which
# place holds which unit changes. A group of archers, casters and healers
# alone has nobody to stand behind and keeps its places.
import csv
import os

GLOBALS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Globals')
# The attack reach of a fighter who strikes only the foe next to it.
ADJACENT = '3'
PLACES = 6


def _table(name):
    with open(os.path.join(GLOBALS, name), encoding='latin-1') as f:
        rows = list(csv.reader(f))
    keys = [c.split(':')[0] for c in rows[0]]
    return {r[0]: dict(zip(keys, r)) for r in rows[1:] if r}


_KINDS = {}


def kind(utype):
    """'big', 'front' (a small melee fighter) or 'back' for a unit type."""
    if not _KINDS:
        attacks = _table('GAttacks.csv')
        for uid, u in _table('GUnits.csv').items():
            attack = attacks.get(u['ATTACK_ID'], {})
            if u['SIZE_SMALL'] == 'F':
                _KINDS[uid] = 'big'
            elif attack.get('REACH') == ADJACENT and attack.get('CLASS') != '5':
                _KINDS[uid] = 'front'
            else:
                _KINDS[uid] = 'back'
    return _KINDS.get(utype, 'front')


def places(kinds):
    """The unit index at each of the six places for units of these kinds in
    list order; None when they do not fit, or none of them fights in front."""
    if set(kinds) <= {'back'}:
        return None
    at = [None] * PLACES
    for i, k in enumerate(kinds):
        if k == 'big':
            column = next((c for c in range(0, PLACES, 2) if at[c] is None and at[c + 1] is None), None)
            if column is None:
                return None
            at[column] = at[column + 1] = i
    for wanted in ('front', 'back'):
        for i, k in enumerate(kinds):
            if k != wanted:
                continue
            first = 0 if k == 'front' else 1
            order = list(range(first, PLACES, 2)) + list(range(1 - first, PLACES, 2))
            free = next((p for p in order if at[p] is None), None)
            if free is None:
                return None
            at[free] = i
    return at


def standings(scen):
    """Each group of the scenario that places() can set, with the POS_0..POS_5
    values it gives: a unit's index, or -1 for an empty place."""
    for o in scen.objs:
        if o.get('GROUP_ID') is None or o.get('POS_0') is None:
            continue
        units = [v for v in (o.get('UNIT_%d' % i) for i in range(PLACES)) if v]
        at = places([kind(scen.find(u).get('TYPE')) for u in units])
        if at is not None:
            yield o, [str(v) if v is not None else '-1' for v in at]


def stand(scen):
    """Sets the places of every group of the scenario."""
    for o, values in standings(scen):
        for p, value in enumerate(values):
            o.set('POS_%d' % p, value)


def stands_well(scen):
    """The groups whose places differ from those stand() gives, by id."""
    return [o.oid for o, values in standings(scen) if [o.get('POS_%d' % p) for p in range(PLACES)] != values]
