import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout import build, Seat

HUMAN = dict(race='G000RR0001', race_cat='1', race_name='L_HUMAN', land='H', lord='G000LO0011',
             lord_name='Aldous Varn | Aldous Varn | Aldous Varn', lord_desc='Warden of the Ember Marches | Hueter der Glutmarken | Gardien des Marches de Braise',
             guardian='G000UU1301', leader='G000UU1101', leader_name='Sir Cadoc', soldier='G000UU1011')
UNDEAD = dict(race='G000RR0004', race_cat='4', race_name='L_UNDEAD', land='U', lord='G000LO0041',
              lord_name='Sereth the Pale | Sereth die Bleiche | Sereth la Bleme', lord_desc='Queen under the ash | Koenigin unter der Asche | Reine sous la cendre',
              guardian='G000UU4301', leader='G000UU4101', leader_name='Grisel Bonewright', soldier='G000UU4011')
DWARF = dict(race='G000RR0002', race_cat='2', race_name='L_DWARF', land='D', lord='G000LO0021',
             lord_name='Dorrek Oakhewer | Dorrek Eichhauer | Dorrek Fend-Chene', lord_desc='Keeper of the deep halls | Hueter der tiefen Hallen | Gardien des salles profondes',
             guardian='G000UU2301', leader='G000UU2101', leader_name='Borli Stonefist', soldier='G000UU2011')
HERETIC = dict(race='G000RR0003', race_cat='3', race_name='L_HERETIC', land='E', lord='G000LO0031',
               lord_name='Zhaleth Emberborn | Zhaleth Glutgeboren | Zhaleth Ne-des-Braises', lord_desc='Voice of the red flame | Stimme der roten Flamme | Voix de la flamme rouge',
               guardian='G000UU3301', leader='G000UU3101', leader_name='Vexa Korrith', soldier='G000UU3011')

def merchant():
    return [("BUY_ARMOR", "0"), ("BUY_JEWEL", "0"), ("BUY_WEAPON", "0"), ("BUY_BANNER", "0"), ("BUY_POTION", "1"),
            ("BUY_SCROLL", "1"), ("BUY_WAND", "0"), ("BUY_VALUE", "1"), ("QTY_ITEM", "2"),
            ("ITEM_ID", "G000IG0006"), ("ITEM_COUNT", "5"), ("ITEM_ID", "G000IG0026"), ("ITEM_COUNT", "2"),
            ("MISSION", "0")]

def mage():
    return [("QTY_SPELL", "2"), ("SPELL_ID", "G000SS0001"), ("SPELL_ID", "G000SS0003")]

def mercs():
    return [("QTY_UNIT", "2"), ("UNIT_ID", "G000UU5005"), ("UNIT_UNIQ", "1"), ("UNIT_ID", "G000UU5006"),
            ("UNIT_UNIQ", "0")]

def site(cls, x, y, iso, intf, names, desc, fields):
    return dict(cls=cls, x=x, y=y, iso=iso, intf=intf, names=names, desc=desc, kind_fields=fields)

def frame48():
    return dict(
        terrain=[('land', 5, 5, 9), ('n', 20, 4, 2.5), ('n', 3, 20, 2.5), ('~', 14, 24, 2.2), ('^', 30, 22, 2.0),
                 ('n', 33, 8, 2.0)],
        cities=[
            dict(size=0, x=3, y=3, owned=True, names=['Harrowmere', 'Cindergrave'], desc='The seat of the lord | Sitz des Herrn | Siege du seigneur'),
            dict(size=1, x=12, y=3, owned=True, names=['Brackenford', 'Ashwell'], desc='A ford of reeds | Eine Schilffurt | Un gue de roseaux', lib='Taken!', garrison=[]),
            dict(size=2, x=3, y=13, names=['Wyrmstead', 'Gallowrun'], desc='Farmers and smiths | Bauern und Schmiede | Fermiers et forgerons', lib='Taken!', garrison=['G000UU5003']),
            dict(size=3, x=16, y=14, names=['Oldmoor', 'Saltmarrow'], desc='Walled by the moor | Am Moor ummauert | Muree par la lande', lib='Taken!', garrison=['G000UU5003', 'G000UU5001'], items=['G000IG0001']),
            dict(size=4, x=26, y=4, names=['Tallowby', 'Quillhaven'], desc='Candle makers | Kerzenmacher | Chandeliers', lib='Taken!', garrison=['G000UU5002', 'G000UU5001']),
            dict(size=5, x=4, y=27, names=['Fennick Hold', 'Duskwater'], desc='The great market | Der grosse Markt | Le grand marché', lib='Taken!', garrison=['G000UU5004', 'G000UU5002', 'G000UU5001']),
        ],
        sites=[
            site('CKelSiteMerchant', 20, 8, 'GSTN0018', 'MERCHI', ['The Copper Lantern', 'The Grey Ledger'], 'Potions and scrolls | Traenke und Schriftrollen | Potions et parchemins', merchant()),
            site('CKelSiteMage', 9, 20, 'GSTN0028', 'MAGEI', ['Tower of Whispers', 'Tower of Cinders'], 'Spells for sale | Zauber zu kaufen | Sorts a vendre', mage()),
            site('CKelSiteMercs', 24, 18, 'GSTN0038', 'MERCSI', ['Crooked Spear Camp', 'Red Banner Camp'], 'Swords for hire | Schwerter zu mieten | Épées à louer', mercs()),
            site('CKelSiteTrainer', 13, 9, 'GSTN0048', 'TRAINI', ['Drillyard of Orm', 'Drillyard of Vesk'], 'Veterans teach | Veteranen lehren | Les veterans enseignent', []),
        ],
        ruins=[dict(x=28, y=12, guards=['G000UU5004', 'G000UU5009'], item='G000IG0010', cash='G0150:R0000:Y0000:E0000:W0000',
                    names=['Barrow of Kings', 'Sunken Chapel'], desc='Old stones and older guards | Alte Steine und ältere Wächter | De vieilles pierres et de plus vieux gardiens')],
        crystals=[('0', 10, 11), ('1', 19, 25)],
        landmarks=[('G000MM0001', 18, 1, 2), ('G000MM0002', 1, 21, 2)],
        bags=[(9, 9, 'G000IG0009')],
        roads=[(8, 5, 1), (9, 5, 1), (10, 5, 1), (11, 5, 1)],
        stacks=[dict(x=9, y=7, player=True, inside=True), dict(x=21, y=21, units=['G000UU5101', 'G000UU5001', 'G000UU5002'])],
    )

header48 = dict(
    comment='Emberfall: a small map for two lords.',
    name='Emberfall | Glutfall | Chute-de-Braise',
    description='Two lords share a burnt valley. | Zwei Herren teilen ein verbranntes Tal. | Deux seigneurs se partagent une vallee brulee.',
    briefing='Take the valley before the ash settles. | Nimm das Tal, bevor sich die Asche legt. | Prends la vallee avant que la cendre ne retombe.',
    won='The valley is yours. | Das Tal gehoert dir. | La vallee est a toi.',
    lost='The ash buries your name. | Die Asche begraebt deinen Namen. | La cendre enterre ton nom.',
    creator='Zorvath team',
    hints=[(2, "Merchants sell potions and scrolls, and buy for gold the items you bring them. | Haendler verkaufen Traenke und Schriftrollen und kaufen Euch mitgebrachte Gegenstaende fuer Gold ab. | Les marchands vendent potions et parchemins, et vous achetent contre de l'or les objets que vous leur apportez.")])

open(sys.argv[1] + '/emberfall.scen', 'w').write(build(201, 48, [HUMAN, UNDEAD], header48, frame48(), [('~', 1.6)]))

def frame72():
    f = frame48()
    extra = iter([['Harrowmere', 'Khazbrund', 'Cindergrave', 'Emberhold'], ['Brackenford', 'Deepforge', 'Ashwell', 'Redmire'],
             ['Wyrmstead', 'Orehollow', 'Gallowrun', 'Scorchfield'], ['Oldmoor', 'Granitegate', 'Saltmarrow', 'Flamecrest'],
             ['Tallowby', 'Ironvale', 'Quillhaven', 'Pyrewatch'], ['Fennick Hold', 'Stonereach', 'Duskwater', 'Kindlemoor']])
    for city in f['cities']:
        city['names'] = next(extra)
    extra = iter([['The Copper Lantern', 'The Anvil Purse', 'The Grey Ledger', 'The Burning Scale'],
                  ['Tower of Whispers', 'Tower of Runes', 'Tower of Cinders', 'Tower of Smoke'],
                  ['Crooked Spear Camp', 'Hammer Camp', 'Red Banner Camp', 'Ember Camp'],
                  ['Drillyard of Orm', 'Drillyard of Brak', 'Drillyard of Vesk', 'Drillyard of Sull']])
    for st in f['sites']:
        st['names'] = next(extra)
    f['ruins'][0]['names'] = ['Barrow of Kings', 'Collapsed Mine', 'Sunken Chapel', 'Glass Crater']
    f['terrain'] = [('land', 6, 6, 11), ('n', 24, 6, 3), ('n', 5, 24, 3), ('~', 22, 28, 3), ('^', 30, 16, 2.5), ('n', 14, 14, 2)]
    return f

header72 = dict(header48)
header72.update(comment='Four Crowns: a middle map for four lords.',
    name='Four Crowns | Vier Kronen | Quatre Couronnes',
    description='Four realms around a drowned crown. | Vier Reiche um eine versunkene Krone. | Quatre royaumes autour d\'une couronne noyee.',
    briefing='Hold your corner, then take the others. | Halte deine Ecke, dann nimm die anderen. | Tiens ton coin, puis prends les autres.')
open(sys.argv[1] + '/fourcrowns.scen', 'w').write(build(202, 72, [HUMAN, DWARF, UNDEAD, HERETIC], header72, frame72(), [('~', 3.5), ('^', 1.2)]))

def scaled(f, k):
    g = dict(f)
    g['terrain'] = [(kind, x * k, y * k, r * k) for (kind, x, y, r) in f['terrain']]
    g['cities'] = [dict(c, x=c['x'] * k, y=c['y'] * k) for c in f['cities']]
    g['sites'] = [dict(s, x=s['x'] * k, y=s['y'] * k) for s in f['sites']]
    g['ruins'] = [dict(r, x=r['x'] * k, y=r['y'] * k) for r in f['ruins']] + \
                 [dict(r, x=r['x'] * k + 8, y=r['y'] * k + 14, item='G000IG0008') for r in f['ruins']]
    g['crystals'] = [(res, x * k, y * k) for (res, x, y) in f['crystals']] + [('2', 30, 40), ('4', 40, 30)]
    g['landmarks'] = [(t, x * k, y * k, w) for (t, x, y, w) in f['landmarks']]
    g['bags'] = [(x * k, y * k, i) for (x, y, i) in f['bags']]
    g['roads'] = [(x + 3, 7, i) for x in range(8, 16) for i in [1]]
    g['stacks'] = [dict(s, x=s['x'] * k, y=s['y'] * k) for s in f['stacks']]
    return g

def tomb(x, y, name):
    oid = '@TO%d,%d' % (x, y)
    return ('CKelTomb', oid, [('TOMB_ID', oid), ('POS_X', str(x)), ('POS_Y', str(y)), ('QTY_EP', '1'),
                              ('STACK_OWNR', ''), ('KILLER', ''), ('TURN', '0'), ('STACK_NAME', name)])

def rod(x, y, owner):
    oid = '@RD%d,%d' % (x, y)
    return ('CKelRod', oid, [('ROD_ID', oid), ('OWNER', owner), ('POS_X', str(x)), ('POS_Y', str(y))])

header96 = dict(header72)
header96.update(comment='The Great March: a large map for four lords.',
    name='The Great March | Der Grosse Marsch | La Grande Marche',
    description='Four realms and the wide wild lands between. | Vier Reiche und die weite Wildnis dazwischen. | Quatre royaumes et les terres sauvages entre eux.')
# No lord's rod stands in the middle of the map: a rod far from its lord's
# capital had given the Crown land no other lord starts with.
lake_tomb = ('A tomb of an earlier war by the lake.',
             lambda *_: [tomb(42, 50, "The Lost Vanguard | Die Verlorene Vorhut | L'Avant-garde perdue")], False)
open(sys.argv[1] + '/greatmarch.scen', 'w').write(build(203, 96, [HUMAN, DWARF, UNDEAD, HERETIC], header96, scaled(frame72(), 2), [('~', 5), ('^', 2)],
                                                        fixed=[lake_tomb]))

# Ashen Fork: three lords on 72 cells. Under the game's movement a diagonal
# step costs what a straight one does, so two top corners and the middle of
# the bottom edge lie 61 steps from one another. The top-right lord has the
# top-left lord's frame mirrored; the bottom lord has it turned onto the
# bottom edge, each element on whichever side of the capital keeps the two
# sides even, at the same distance from its capital as in the frame, with as
# much race land as a corner holds. The neutral ground between them is
# mirrored left to right, and the shrine at the fork lies 30 or 31 steps
# from every capital.
def frame72three():
    f = frame48()
    names = iter([['Thornmere', 'Deepmantle', 'Pyrehallow'], ['Reedwick', 'Slatebarrow', 'Cinderfen'],
                  ['Hollowell', 'Copperhold', 'Smoulderby'], ['Marrowgate', 'Basaltdeep', 'Ashgrove'],
                  ['Willowmere', 'Flintholm', 'Brimstead'], ['Kingsford', 'Anvilreach', 'Scorchmoor']])
    for city in f['cities']:
        city['names'] = next(names)
    names = iter([['The Gilded Scale', 'The Iron Purse', 'The Ember Ledger'],
                  ['Tower of Dusk', 'Tower of Echoes', 'Tower of Embers'],
                  ['Broken Shield Camp', 'Axe Camp', 'Cinder Camp'],
                  ['Drillyard of Hale', 'Drillyard of Durn', 'Drillyard of Sarn']])
    for st in f['sites']:
        st['names'] = next(names)
    f['ruins'][0]['names'] = ['Tomb of the Seven', 'Sealed Delve', 'Burnt Reliquary']
    f['terrain'] = [('land', 6, 6, 11), ('n', 24, 6, 3), ('n', 5, 24, 3), ('~', 22, 28, 3), ('^', 30, 16, 2.5),
                    ('n', 14, 14, 2)]
    return f

def fork_ground(sc, unit, item, group, inventory):
    objects = []
    def stack(x, y, units):
        kid = sc.nid('KC')
        ids = [unit(u) for u in units]
        objects.append(('CKelStack', kid, group(kid, ids) + inventory([]) + [
            ('STACK_ID', kid), ('LEADER_ID', ids[0]), ('POS_X', str(x)), ('POS_Y', str(y)), ('MORALE', '0'),
            ('MOVE', '20'), ('FACING', '2'), ('OBJV', '0'), ('ARMOR', ''), ('WEAPON', ''), ('OWNER', ''),
            ('INSIDE', ''), ('INVISIBLE', '0'), ('AI_IGNORE', '0'), ('WINS', '0'), ('DEFEATS', '0'),
            ('UPGCOUNT', '0')]))
    def crystal(x, y, resource):
        oid = sc.nid('CR')
        objects.append(('CKelCrystal', oid, [('CRYSTAL_ID', oid), ('RESOURCE', resource), ('POS_X', str(x)),
                                             ('POS_Y', str(y))]))
    def bag(x, y, itype):
        oid = sc.nid('BG')
        objects.append(('CKelBag', oid, [('BAG_ID', oid), ('POS_X', str(x)), ('POS_Y', str(y)), ('IMAGE', 'GITN0018')] +
                        inventory([item(itype)])))
    rid = sc.nid('RU')
    guards = [unit(u) for u in ['G000UU5004', 'G000UU5009', 'G000UU5004']]
    objects.append(('CKelRuin', rid, [
        ('RUIN_ID', rid), ('TITLE', 'Shrine of the Fork | Schrein der Gabelung | Sanctuaire de la Fourche'),
        ('DESC', 'Three roads, one altar | Drei Wege, ein Altar | Trois routes, un autel'), ('OBJV', '0'),
        ('IMG_NORMAL', 'GRNN0018'), ('IMG_LOOTED', 'GRNN0028'), ('POS_X', '34'), ('POS_Y', '35'),
        ('CASH', 'G0300:R0000:Y0000:E0000:W0000'), ('ITEM', item('G000IG0010')), ('LOOTER', ''),
        ('COUNT', '0')] + group(rid, guards)))
    objects.append(tomb(36, 39, "The Host of the Fork | Das Heer der Gabelung | L'Armée de la Fourche"))
    for x in (6, 72 - 6 - 1):
        stack(x, 44, ['G000UU5101', 'G000UU5001', 'G000UU5002'])
    for x in (4, 72 - 4 - 1):
        crystal(x, 52, '2')
    for x in (12, 72 - 12 - 1):
        bag(x, 36, 'G000IG0009')
    return objects

header72three = dict(header48)
header72three.update(comment='Ashen Fork: a middle map for three lords.',
    name='Ashen Fork | Aschengabel | La Fourche de Cendre',
    description='Three lords meet where the old roads fork. | Drei Herren treffen sich, wo sich die alten Strassen gabeln. | Trois seigneurs se rencontrent la ou bifurquent les vieilles routes.',
    briefing='Hold the fork and the land is yours. | Halte die Gabelung, und das Land gehoert dir. | Tiens la fourche et la terre est a toi.',
    won='The three roads are yours. | Die drei Strassen gehoeren dir. | Les trois routes sont a toi.',
    lost='Your road ends at the fork. | Dein Weg endet an der Gabelung. | Ta route s\'arrete a la fourche.',
    hints=[(2, 'The shrine at the fork is guarded well. | Der Schrein an der Gabelung ist gut bewacht. | Le sanctuaire de la fourche est bien garde.')])
taken = set()
seats = [Seat(72, 0, taken=taken), Seat(72, 0, mirror=True, taken=taken),
         Seat(72, 3, shift=(30, 0), flip=True, taken=taken, land=9.9)]
open(sys.argv[1] + '/ashenfork.scen', 'w').write(build(204, 72, [HUMAN, DWARF, HERETIC], header72three, frame72three(), [],
                                                       seats=seats, fixed=[('The neutral ground between the three lords.', fork_ground, True)]))
