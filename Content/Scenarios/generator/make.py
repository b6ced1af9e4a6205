# Writes every sample scenario description: python3 make.py <Content/Scenarios>.
# The descriptions are the reviewed sources; this only lays them out.
import os, sys, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout import build
import skirmish  # noqa: writes the skirmish samples into argv[1] too
from skirmish import HUMAN, DWARF, HERETIC, UNDEAD, frame48

# (campaign, index, race, foes, chapter titles in three languages)
CAMPAIGNS = [
    ('C000CC0001', 101, HUMAN, [UNDEAD], [('First Steps', 'Erste Schritte', 'Premiers pas')]),
    ('C000CC0002', 102, HUMAN, [UNDEAD, HERETIC, DWARF, UNDEAD],
     [('The Burning Ford', 'Die brennende Furt', 'Le gue en feu'), ('Banners at Oldmoor', 'Banner bei Oldmoor', 'Bannieres a Oldmoor'),
      ('The Grey Pass', 'Der graue Pass', 'Le col gris'), ('Crown of Harrowmere', 'Krone von Eggensee', 'Couronne de Lac-la-Herse')]),
    ('C000CC0003', 103, DWARF, [HERETIC, UNDEAD, HUMAN, HERETIC],
     [('Deep Roads', 'Tiefe Wege', 'Routes profondes'), ('The Salt Mine', 'Die Salzmine', 'La mine de sel'),
      ('Hammer and Ash', 'Hammer und Asche', 'Marteau et cendre'), ('The Last Forge', 'Die letzte Esse', 'La derniere forge')]),
    ('C000CC0004', 104, HERETIC, [HUMAN, DWARF, UNDEAD, HUMAN],
     [('Sparks', 'Funken', 'Etincelles'), ('The Red Choir', 'Der rote Chor', 'Le choeur rouge'),
      ('Glass Desert', 'Glaswueste', 'Desert de verre'), ('Pyre of Kings', 'Scheiterhaufen der Koenige', 'Bucher des rois')]),
    ('C000CC0005', 105, UNDEAD, [DWARF, HUMAN, HERETIC, DWARF],
     [('The Quiet Graves', 'Die stillen Graeber', 'Les tombes tranquilles'), ('Bone Harvest', 'Knochenernte', 'Moisson d\'os'),
      ('Drowned Bells', 'Versunkene Glocken', 'Cloches noyees'), ('Night Without End', 'Nacht ohne Ende', 'Nuit sans fin')]),
]

# The objective of each chapter in turn: conquest, a ruin to loot, a
# neutral stack to destroy, a village to occupy (OBJV_CAT, target, OBJV_QTY).
OBJECTIVES = [('0', '', '0'), ('1', '@RU1', '0'), ('2', '@KC2', '0'), ('3', '@FO3', '0')]
OBJECTIVE_TEXTS = [
    ('Take every capital of your foe.', 'Nimm jede Hauptstadt deines Feindes.', 'Prends chaque capitale de ton ennemi.'),
    ('Loot the old ruin before your foe does.', 'Pluendere die alte Ruine vor deinem Feind.', 'Pille la vieille ruine avant ton ennemi.'),
    ('Destroy the wandering war band.', 'Vernichte die umherziehende Kriegsschar.', 'Detruis la bande errante.'),
    ('Occupy the village of the moor.', 'Besetze das Dorf im Moor.', 'Occupe le village de la lande.'),
]

out = sys.argv[1]
for campaign, index, race, foes, titles in CAMPAIGNS:
    for number, (title, foe) in enumerate(zip(titles, foes), start=1):
        rng = random.Random(index * 100 + number)
        frame = frame48()
        frame['terrain'] = frame['terrain'][:1] + [
            (rng.choice(['n', 'n', '~', '^']), rng.randint(12, 34), rng.randint(10, 30), rng.uniform(1.5, 3.0))
            for _ in range(6)]
        objective = OBJECTIVES[(number - 1) % 4] if campaign != 'C000CC0001' else OBJECTIVES[0]
        goal = OBJECTIVE_TEXTS[OBJECTIVES.index(objective)]
        chapter = ('Chapter %d: ' % number, 'Kapitel %d: ' % number, 'Chapitre %d : ' % number)
        header = dict(
            comment='%s, chapter %d of campaign %s.' % (title[0], number, campaign),
            name=' | '.join(title),
            description=' | '.join(c + t for c, t in zip(chapter, title)),
            briefing=' | '.join(goal),
            won='The chapter is won. | Das Kapitel ist gewonnen. | Le chapitre est gagne.',
            lost='The chapter is lost. | Das Kapitel ist verloren. | Le chapitre est perdu.',
            creator='Zorvath team',
            hints=[(3, ' | '.join(goal))])
        text = build(index, 48, [race, foe], header, frame, [('~', 1.2)], number=number, campaign=campaign,
                     objective=objective)
        open('%s/campaign%d_%d.scen' % (out, index - 100, number), 'w').write(text)
