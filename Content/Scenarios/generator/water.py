# What speaks of water and what stands by it, as the content check reads
# them (Tools/Content/Check/PlaceGround): a name one of whose words begins
# or ends with a word of water (a short one only ends it), a creature of the waters, and water within
# WATER_REACH cells of a footprint.
import re

WATER_WORDS = ('ford', 'mere', 'mire', 'brook', 'bridge', 'water', 'lake', 'fen', 'marsh', 'pool', 'weir',
               'river', 'sunken', 'drowned', 'flooded', 'tide', 'shore', 'wharf', 'harbour', 'ferry')
# Words of water too short to begin a name by themselves ("Fennick" is no fen).
ENDING_ONLY = ('fen', 'mire')
# The sea serpent, the marsh witch, the harpooner and the pirate captain.
WATER_CREATURES = ('G000UU5008', 'G000UU5009', 'G000UU500c', 'G000UU5103')
WATER_REACH = 5


def named_for_water(english):
    for word in re.findall(r"[a-z]+", english.lower()):
        if any((word.startswith(w) and w not in ENDING_ONLY) or word.endswith(w) for w in WATER_WORDS):
            return True
    return False


def water_near(terrain, x, y, w):
    S = len(terrain)
    for yy in range(max(0, y - WATER_REACH), min(S, y + w + WATER_REACH)):
        for xx in range(max(0, x - WATER_REACH), min(S, x + w + WATER_REACH)):
            if terrain[yy][xx] == '~':
                return True
    return False
