#!/usr/bin/env python3
"""Gives every place of every sample map a name of its own and its ruins
guards that fit their ground: python3 places.py <Content/Scenarios>.

Names. No two maps share a village, ruin or site name and no map holds two
places of one name. A place that a map's story names (or the goal of a
chapter) keeps its name on that map, and no other map may bear it; every
other place keeps the name it has when no map before it in the order below
holds it and it fits its ground, else it takes a new name from the pools
below, made of parts written in the three languages (Alder + by: Alderby,
Erlendorf, Bourg-d'Aulne). A name that speaks of water (a ford, a mere, a
sunken chapel: water.py) stands only by the water. The maps whose names the
screen tests show come first, so they keep theirs where they can.

Guards. A ruin is guarded by creatures of its ground: a creature of the
waters only by the water, trolls and ogres among rock, spiders and wolves
under trees, riders and bandits in the open; the chapters' later ruins and
their goals by the stronger of the ground's pair, the skirmish maps' by an
orc warrior and the ground's lighter guard, as their balance was measured.

Capitals. Each race's capital is named in the three languages, and so is
the map whose name holds it.

Rods. A rod is a lord's mark on its own land: one that stands far from its
owner's capitals is taken off the map, and every lord of that map gets its
rod beside its capital instead, all alike.
"""
import itertools
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenfile import ScenFile  # noqa: E402
from ranks import PLACES, kind, stand  # noqa: E402
from names import told, TOLD_RUINS, VILLAGES, RUINS, SITES  # noqa: E402
from water import named_for_water, water_near, WATER_CREATURES, WATER_REACH  # noqa: E402

# The maps in the order in which they keep their names.
FIRST = ['emberfall.scen', 'greatmarch.scen', 'ashenfork.scen', 'fourcrowns.scen']

FOOTPRINT = {'CKelVillage': 4, 'CKelRuin': 3, 'CKelSiteMerchant': 3, 'CKelSiteMage': 3, 'CKelSiteMercs': 3,
             'CKelSiteTrainer': 3}
FIELD = {'CKelVillage': 'NAME_TXT', 'CKelRuin': 'TITLE', 'CKelSiteMerchant': 'TXT_TITLE',
         'CKelSiteMage': 'TXT_TITLE', 'CKelSiteMercs': 'TXT_TITLE', 'CKelSiteTrainer': 'TXT_TITLE'}

# ---- the parts of new names ----

# English, German (as the first part of a compound) and French (a noun, and
# whether it takes "d'").
STEMS = [
    ('Alder', 'Erlen', 'Aulne', True), ('Barley', 'Gersten', 'Orge', True), ('Bramble', 'Brombeer', 'Ronce', False),
    ('Oak', 'Eichen', 'Chêne', False), ('Elm', 'Ulmen', 'Orme', True), ('Hazel', 'Hasel', 'Coudrier', False),
    ('Thorn', 'Dorn', 'Épine', True), ('Birch', 'Birken', 'Bouleau', False), ('Holly', 'Hülsen', 'Houx', False),
    ('Rowan', 'Ebresch', 'Sorbier', False), ('Linden', 'Linden', 'Tilleul', False), ('Yew', 'Eiben', 'If', True),
    ('Heather', 'Heide', 'Bruyère', False), ('Nettle', 'Nessel', 'Ortie', True), ('Clover', 'Klee', 'Trèfle', False),
    ('Flax', 'Flachs', 'Lin', False), ('Rye', 'Roggen', 'Seigle', False), ('Hop', 'Hopfen', 'Houblon', False),
    ('Apple', 'Apfel', 'Pomme', False), ('Pear', 'Birn', 'Poire', False), ('Plum', 'Pflaumen', 'Prune', False),
    ('Crane', 'Kranich', 'Grue', False), ('Hawk', 'Habicht', 'Autour', True), ('Raven', 'Raben', 'Corbeau', False),
    ('Finch', 'Finken', 'Pinson', False), ('Fox', 'Fuchs', 'Renard', False), ('Badger', 'Dachs', 'Blaireau', False),
    ('Hart', 'Hirsch', 'Cerf', False), ('Boar', 'Eber', 'Sanglier', False), ('Bell', 'Glocken', 'Cloche', False),
    ('Candle', 'Kerzen', 'Chandelle', False), ('Anvil', 'Amboss', 'Enclume', True),
    ('Copper', 'Kupfer', 'Cuivre', False), ('Tin', 'Zinn', 'Étain', True), ('Chalk', 'Kreide', 'Craie', False),
    ('Slate', 'Schiefer', 'Ardoise', True), ('Amber', 'Bernstein', 'Ambre', True), ('Honey', 'Honig', 'Miel', False),
    ('Wool', 'Woll', 'Laine', False), ('Wax', 'Wachs', 'Cire', False), ('Wheel', 'Rad', 'Roue', False),
    ('Horn', 'Horn', 'Cor', False), ('Saddle', 'Sattel', 'Selle', False), ('Lark', 'Lerchen', 'Alouette', True),
    ('Owl', 'Eulen', 'Hibou', False), ('Bee', 'Bienen', 'Abeille', True), ('Cherry', 'Kirsch', 'Cerise', False),
    ('Sorrel', 'Ampfer', 'Oseille', True), ('Mint', 'Minz', 'Menthe', False), ('Quince', 'Quitten', 'Coing', False),
]
# English ending, German ending, French head: dry ground.
ENDINGS = [
    ('by', 'dorf', 'Bourg'), ('stead', 'statt', 'Mas'), ('dale', 'tal', 'Val'), ('ley', 'au', 'Pré'),
    ('field', 'feld', 'Champ'), ('cross', 'kreuz', 'Croix'), ('hollow', 'mulde', 'Creux'),
    ('wood', 'wald', 'Bois'), ('gate', 'tor', 'Porte'), ('croft', 'hof', 'Ferme'), ('combe', 'grund', 'Combe'),
    ('ham', 'heim', 'Clos'),
]
# Endings of places by the water.
WATER_ENDINGS = [('ford', 'furt', 'Gué'), ('mere', 'see', 'Lac'), ('brook', 'bach', 'Ru'),
                 ('bridge', 'brück', 'Pont')]

# Persons after whom sites and ruins are named, the same in every language.
PERSONS = [
    'Aldo', 'Brenna', 'Cato', 'Delwyn', 'Elka', 'Ferrin', 'Garm', 'Idris', 'Jorin', 'Kesta', 'Lorn', 'Mabry',
    'Nell', 'Oswin', 'Pella', 'Quen', 'Rurik', 'Sabel', 'Tove', 'Ulla', 'Varro', 'Wenna', 'Yorin', 'Zora',
    'Arno', 'Berit', 'Corwen', 'Dagna', 'Emeric', 'Fiora', 'Galen', 'Hedda', 'Ivo', 'Jessa', 'Kellan', 'Liesl',
    'Marten', 'Nordi', 'Odile', 'Perrin', 'Runa', 'Silvan', 'Tamsin', 'Ulric', 'Veda', 'Wystan', 'Ysolde',
    'Anselm', 'Bodo', 'Carys', 'Dorran', 'Elswin', 'Falk', 'Greta', 'Hollis', 'Ingram', 'Jocelin', 'Kirra',
    'Leofric', 'Mireille', 'Nestor', 'Orla', 'Pim', 'Rowena', 'Sten', 'Thora', 'Urso', 'Vala', 'Wendel',
]

# The sites, after their keepers: English, German and French, "{p}" the
# person and "{de}" the French "de " or "d'".
SITE_PATTERNS = {
    'CKelSiteMerchant': ("{p}'s Wares", '{p}s Warenlager', 'Échoppe {de}{p}'),
    'CKelSiteMage': ('Tower of {p}', 'Turm von {p}', 'Tour {de}{p}'),
    'CKelSiteMercs': ("{p}'s Company", 'Schar von {p}', 'Compagnie {de}{p}'),
    'CKelSiteTrainer': ('Drillyard of {p}', 'Exerzierplatz von {p}', "Cour d'exercice {de}{p}"),
}
# Ruins after the ones who built them.
RUIN_KINDS = [
    ('Crypt', 'Gruft', 'Crypte'), ('Keep', 'Bergfried', 'Donjon'), ('Cairn', 'Steinhügel', 'Cairn'),
    ('Chapel', 'Kapelle', 'Chapelle'), ('Hall', 'Halle', 'Salle'), ('Vault', 'Gewölbe', 'Caveau'),
    ('Shrine', 'Schrein', 'Sanctuaire'), ('Tomb', 'Grabmal', 'Tombeau'), ('Abbey', 'Abtei', 'Abbaye'),
    ('Watchtower', 'Wachturm', 'Tour de guet'),
]
# Ruins by the water.
WATER_RUINS = [
    ('Sunken Chapel', 'Versunkene Kapelle', 'Chapelle engloutie'),
    ('Drowned Cellar', 'Ertrunkener Keller', 'Cave noyée'),
    ('Broken Bridge', 'Zerbrochene Brücke', 'Pont brisé'),
    ('Flooded Mine', 'Überflutete Mine', 'Mine inondée'),
    ('Sunken Abbey', 'Versunkene Abtei', 'Abbaye engloutie'),
    ('Drowned Tower', 'Ertrunkener Turm', 'Tour noyée'),
    ('Marsh Chapel', 'Sumpfkapelle', 'Chapelle du marais'),
    ('Lake Shrine', 'Seeschrein', 'Sanctuaire du lac'),
]


def elided(noun):
    return "d'" if noun[0] in 'AEIOUÉÈYaeiouéèy' else 'de '


def village_pool(rng, wet):
    names = [(stem + end, de + dend, '%s-%s%s' % (head, "d'" if vowel else 'de-', fr))
             for (stem, de, fr, vowel), (end, dend, head) in itertools.product(STEMS, WATER_ENDINGS if wet else ENDINGS)
             if stem[-1] != end[0] and not (stem[-1] == 'y' and end[0] in 'ly')]
    rng.shuffle(names)
    return names


def ruin_pool(rng, wet):
    if wet:
        return list(WATER_RUINS)
    names = [n for n in RUINS if not named_for_water(n[0])]
    made = [('%s of %s' % (kind, p), '%s von %s' % (de, p), '%s %s%s' % (fr, elided(p), p))
            for (kind, de, fr), p in itertools.product(RUIN_KINDS, PERSONS)]
    rng.shuffle(made)
    return names + made


def site_pool(rng, cls):
    en, de, fr = SITE_PATTERNS[cls]
    people = list(PERSONS)
    rng.shuffle(people)
    return list(SITES[cls]) + [(en.format(p=p), de.format(p=p), fr.format(p=p, de=elided(p))) for p in people]


# ---- guards ----

WOLF, BANDIT, GOBLIN, ORC, TROLL, SPIDER, RIDER = ('G000UU5001', 'G000UU5002', 'G000UU5003', 'G000UU5004',
                                                    'G000UU5005', 'G000UU5006', 'G000UU5007')
SERPENT, WITCH, OGRE, HARPOONER = 'G000UU5008', 'G000UU5009', 'G000UU500a', 'G000UU500c'
# Per ground: the lighter and the stronger first guard, and the second.
GUARDS = {
    'water': ((HARPOONER, SERPENT), WITCH),
    'mountain': ((TROLL, OGRE), GOBLIN),
    'forest': ((SPIDER, TROLL), WOLF),
    'open': ((RIDER, OGRE), BANDIT),
}


def ground_of(scen, o, w):
    """The ground about an object: water within reach, else what most of the
    cells within reach of its footprint are."""
    if water_near(scen.terrain, int(o.get('POS_X')), int(o.get('POS_Y')), w):
        return 'water'
    x0, y0 = int(o.get('POS_X')), int(o.get('POS_Y'))
    counts = {'mountain': 0, 'forest': 0, 'open': 0}
    S = len(scen.terrain)
    for y in range(max(0, y0 - WATER_REACH), min(S, y0 + w + WATER_REACH)):
        for x in range(max(0, x0 - WATER_REACH), min(S, x0 + w + WATER_REACH)):
            c = scen.terrain[y][x]
            counts['mountain' if c == '^' else 'forest' if c.islower() else 'open'] += 1
    if counts['mountain'] * 8 >= sum(counts.values()):
        return 'mountain'
    return 'forest' if counts['forest'] * 10 >= sum(counts.values()) * 3 else 'open'


def guard(scen, name, goal):
    skirmish = scen.head('campaign') == 'C000CC0001' and not scen.of('CKelMission')[0].get('OBJV_ID')
    chapter = int(scen.head('scenario').split()[1]) if len(scen.head('scenario').split()) > 1 else 1
    for ruin in scen.of('CKelRuin'):
        ground = ground_of(scen, ruin, 3)
        (light, strong), second = GUARDS[ground]
        units = [scen.find(u) for u in (ruin.get('UNIT_%d' % i) for i in range(6)) if u]
        if skirmish:
            types = [ORC, second] + [ORC] * (len(units) - 2)
        elif ground == 'water' or units[0].get('TYPE') not in WATER_CREATURES:
            # a chapter's ruin keeps the first guard its games were measured
            # with where it fits the ground
            types = [units[0].get('TYPE'), second]
        else:
            types = [strong if chapter >= 3 or ruin.oid == goal else light, second]
        for unit, utype in zip(units, types):
            unit.set('TYPE', utype)
        if all(kind(u.get('TYPE')) == 'back' for u in units):
            # throwers and casters alone stand in the back line
            for p in range(PLACES):
                ruin.set('POS_%d' % p, str(p // 2) if p % 2 and p // 2 < len(units) else '-1')


# ---- rods ----

def far_rods(scen):
    """Rods farther from every capital of their owner than the owner's
    capitals lie from the map's centre: they are in the middle of the map."""
    S = len(scen.terrain)
    far = []
    for rod in scen.of('CKelRod'):
        owned = [c for c in scen.of('CCapital') if c.get('OWNER') == rod.get('OWNER')]
        at = (int(rod.get('POS_X')), int(rod.get('POS_Y')))
        near = min((math.dist(at, (int(c.get('POS_X')) + 2, int(c.get('POS_Y')) + 2)) for c in owned), default=S)
        if near > S / 4:
            far.append(rod)
    return far


# ---- capitals ----

# Each race's capital in the three languages, as its villages are named.
CAPITALS = {
    'Harrowmere': ('Harrowmere', 'Eggensee', 'Lac-la-Herse'),
    'Deepmantle': ('Deepmantle', 'Tiefenmantel', 'Manteau-Profond'),
    'Emberhold': ('Emberhold', 'Glutfeste', 'Fort-des-Braises'),
    'Cindergrave': ('Cindergrave', 'Aschengrab', 'Cendrefosse'),
}


def name_capitals(scen):
    """Writes every capital's name in the three languages, and the map's
    texts that name one with it in each."""
    for c in scen.of('CCapital'):
        c.set('NAME_TXT', ' | '.join(CAPITALS[c.get('NAME_TXT').split('|')[0].strip()]))
    def translated(text):
        parts = text.split(' | ')
        for english, names in CAPITALS.items():
            parts = [p.replace(english, names[i]) if i > 0 else p for i, p in enumerate(parts)]
        return ' | '.join(parts)
    for key in ('name', 'description', 'briefing', 'won', 'lost'):
        if scen.head(key):
            scen.set_head(key, translated(scen.head(key)))
    for hint in scen.of('CScenarioHint'):
        hint.set('HINT', translated(hint.get('HINT')))


def plant_rods(scen):
    """Every lord's rod on its own land: a few cells from its capital
    towards the middle of the map, the same for every lord."""
    from scenfile import Obj
    S = len(scen.terrain)
    taken = set()
    for o in scen.objs:
        w = FOOTPRINT.get(o.cls, 5 if o.cls == 'CCapital' else 1)
        if o.get('POS_X') is not None and o.cls != 'CKelRoad':
            x0, y0 = int(o.get('POS_X')), int(o.get('POS_Y'))
            taken |= {(x, y) for x in range(x0 - 1, x0 + w + 1) for y in range(y0 - 1, y0 + w + 1)}
    at = len(scen.objs)
    for c in scen.of('CCapital'):
        cx, cy = int(c.get('POS_X')) + 2.5, int(c.get('POS_Y')) + 2.5
        d = math.hypot(S / 2 - cx, S / 2 - cy)
        for reach in range(9, 20):
            x, y = int(cx + (S / 2 - cx) / d * reach), int(cy + (S / 2 - cy) / d * reach)
            if (x, y) not in taken and scen.terrain[y][x] not in '~^':
                break
        else:
            raise ValueError('no cell for the rod of %s' % c.get('OWNER'))
        oid = '@RD%d,%d' % (x, y)
        scen.objs.insert(at, Obj('CKelRod', oid, [('ROD_ID', oid), ('OWNER', c.get('OWNER')), ('POS_X', str(x)),
                                                  ('POS_Y', str(y))], ['', "# %s's rod on its own land." %
                                                                      c.get('OWNER')]))
        at += 1
    for o in scen.objs:
        o.before = [line.replace(', and a rod planted on its far shore.', '.') for line in o.before]


# ---- names ----

class Names:
    def __init__(s):
        s.taken = set()

    def claim(s, english):
        key = english.lower()
        if key in s.taken:
            return False
        s.taken.add(key)
        return True


def english(o):
    return o.get(FIELD[o.cls]).split('|')[0].strip()


def main():
    folder = sys.argv[1]
    files = sorted(n for n in os.listdir(folder) if n.endswith('.scen'))
    order = FIRST + [n for n in files if n not in FIRST]
    scens = {n: ScenFile(os.path.join(folder, n)) for n in order}
    rng = random.Random(119)
    names = Names()
    # Every map's capitals, and the places its story names, are its own.
    for scen in scens.values():
        for c in scen.of('CCapital'):
            names.taken.add(c.get('NAME_TXT').split('|')[0].strip().lower())
    kept = {}
    for n, scen in scens.items():
        story = told(scen)
        goal = scen.of('CKelMission')[0].get('OBJV_ID') or ''
        kept[n] = set()
        for o in scen.objs:
            if o.cls in FIELD and (o.oid == goal or english(o) in story or english(o) in TOLD_RUINS):
                if not names.claim(english(o)):
                    raise ValueError('%s: %s is named by two stories' % (n, english(o)))
                if named_for_water(english(o)) and not water_near(scen.terrain, int(o.get('POS_X')),
                                                                  int(o.get('POS_Y')), FOOTPRINT[o.cls]):
                    print('%s: %s is named for water and stands on dry ground' % (n, english(o)))
                kept[n].add(o.oid)
    pools = {('CKelVillage', False): village_pool(rng, False), ('CKelVillage', True): village_pool(rng, True),
             ('CKelRuin', False): ruin_pool(rng, False), ('CKelRuin', True): ruin_pool(rng, True)}
    for cls in SITES:
        pools[(cls, False)] = site_pool(rng, cls)
    # the names in use now, which a new name must not take from a map later
    # in the order
    in_use = {english(o).lower() for scen in scens.values() for o in scen.objs if o.cls in FIELD}

    def fresh(cls, wet):
        pool = pools[(cls, wet)]
        while pool:
            name = pool.pop(0)
            if name[0].lower() not in in_use and names.claim(name[0]):
                return name
        raise ValueError('the pool of %s names ran dry' % cls)

    for n, scen in scens.items():
        for o in scen.objs:
            if o.cls not in FIELD or o.oid in kept[n]:
                continue
            wet = water_near(scen.terrain, int(o.get('POS_X')), int(o.get('POS_Y')), FOOTPRINT[o.cls])
            name = english(o)
            if (not named_for_water(name) or wet) and names.claim(name):
                continue
            # by the water a village or ruin takes a water name now and then
            wet_name = wet and o.cls in ('CKelVillage', 'CKelRuin') and rng.random() < 0.5
            o.set(FIELD[o.cls], ' | '.join(fresh(o.cls, wet_name)))
        name_capitals(scen)
        guard(scen, n, scen.of('CKelMission')[0].get('OBJV_ID') or '')
        far = far_rods(scen)
        for rod in far:
            scen.objs.remove(rod)
        if far:
            plant_rods(scen)
        stand(scen)
        scen.write(os.path.join(folder, n))


if __name__ == '__main__':
    main()
