#!/usr/bin/env python3
"""The names of the sample maps' places that the maps had first (the
default name tables of Content/ScenData, in the three languages), and the
villages' descriptions. places.py gives every map's places names of their
own from these and from names it makes of parts."""
VILLAGES = [
    ('Brackenford', 'Farnfurt', 'Gué-des-Fougères'), ('Ashwell', 'Aschenbrunn', 'Puits-de-Cendre'),
    ('Tallowby', 'Talgdorf', 'Bourg-au-Suif'), ('Saltmarrow', 'Salzmark', 'Moelle-de-Sel'),
    ('Quillhaven', 'Federhafen', 'Havre-aux-Plumes'), ('Gallowrun', 'Galgenlauf', 'Course-du-Gibet'),
    ('Fennick Hold', 'Fennicksfeste', 'Fort-Fennick'), ('Duskwater', 'Dämmerwasser', 'Eau-du-Crépuscule'),
    ('Wyrmstead', 'Wurmstätt', 'Gîte-du-Wyrm'), ('Quillbrook', 'Federbach', 'Ru-aux-Plumes'),
    ('Dunmarrow', 'Dunmark', 'Moelle-Brune'), ('Oakhollow', 'Eichmulde', 'Creux-des-Chênes'),
    ('Thistledown', 'Distelau', 'Val-aux-Chardons'), ('Harrowby', 'Eggendorf', 'Bourg-la-Herse'),
    ('Cobblestead', 'Pflasterstatt', 'Pavé-sur-Lande'), ('Mossgrange', 'Moosgut', 'Grange-Moussue'),
    ('Wickerham', 'Weidenheim', 'Hameau-d\'Osier'), ('Coldbrook', 'Kaltbach', 'Froid-Ruisseau'),
    ('Barleywick', 'Gerstwiek', 'Bourg-d\'Orge'), ('Hollin Cross', 'Hulstkreuz', 'Croix-du-Houx'),
    ('Rookhallow', 'Krähenhall', 'Creux-aux-Freux'), ('Sedgemoor', 'Seggenmoor', 'Lande-aux-Laîches'),
    ('Pikestead', 'Hechtstatt', 'Gîte-du-Brochet'), ('Lanternby', 'Laternendorf', 'Bourg-Lanterne'),
    ('Flintmere', 'Flintsee', 'Lac-de-Silex'), ('Oxenbridge', 'Ochsenbrück', 'Pont-aux-Boeufs'),
    ('Nettlebed', 'Nesselbett', 'Lit-d\'Orties'), ('Grimsby Ford', 'Grimmfurt', 'Gué-Sombre'),
    ('Heronmere', 'Reihersee', 'Lac-aux-Hérons'), ('Tanner\'s Row', 'Gerberzeile', 'Rue-des-Tanneurs'),
    ('Stonereach', 'Steinweite', 'Pierre-Lointaine'), ('Redmire', 'Rotsumpf', 'Marais-Rouge'),
    ('Orehollow', 'Erzmulde', 'Creux-du-Minerai'), ('Ironvale', 'Eisental', 'Val-de-Fer'),
    ('Kindlemoor', 'Zundermoor', 'Lande-Ardente'), ('Deepforge', 'Tiefenschmiede', 'Forge-Profonde'),
    ('Willowmere', 'Weidensee', 'Lac-aux-Saules'), ('Reedwick', 'Schilfwiek', 'Roselière'),
    ('Larkrise', 'Lerchenhöh', 'Mont-aux-Alouettes'), ('Brindlecombe', 'Scheckental', 'Combe-Tigrée'),
    ('Ashcombe', 'Aschental', 'Cendrecombe'), ('Hobb\'s End', 'Hobbsend', 'Bout-d\'Hobb'),
]
RUINS = [
    ('Sunken Chapel', 'Versunkene Kapelle', 'Chapelle engloutie'),
    ('Hollow Keep', 'Hohler Bergfried', 'Donjon creux'),
    ('Graywatch Tower', 'Graue Warte', 'Tour du Guet-Gris'),
    ('The Bone Pits', 'Die Knochengruben', 'Les Fosses aux os'),
    ('Mossy Cairn', 'Bemooster Steinhügel', 'Cairn moussu'),
    ('Cracked Altar', 'Geborstener Altar', 'Autel fendu'),
    ('Drowned Cellar', 'Ertrunkener Keller', 'Cave noyée'),
    ('Fallen Watchpost', 'Gefallener Posten', 'Poste tombé'),
    ('Weeping Crypt', 'Weinende Gruft', 'Crypte des pleurs'),
    ('Old Tithe Barn', 'Alte Zehntscheune', 'Vieille grange dîmière'),
    ('Broken Bridge', 'Zerbrochene Brücke', 'Pont brisé'),
    ('Thornwall Ruin', 'Dornwallruine', 'Ruine du Mur-d\'Épines'),
]
SITES = {
    'CKelSiteMerchant': [
        ('The Copper Lantern', 'Die Kupferlaterne', 'La lanterne de cuivre'),
        ('The Grey Ledger', 'Das graue Kontobuch', 'Le registre gris'),
        ('Trader\'s Rest', 'Händlerrast', 'Repos du marchand'),
        ('The Copper Bazaar', 'Der Kupferbasar', 'Le bazar de cuivre'),
        ('Lantern Market', 'Laternenmarkt', 'Marché des lanternes'),
        ('The Crooked Scale', 'Die schiefe Waage', 'La balance tordue'),
        ('The Salt Wagon', 'Der Salzwagen', 'La charrette de sel'),
        ('The Tinker\'s Cart', 'Der Kesselflickerkarren', 'La carriole du rétameur'),
    ],
    'CKelSiteMage': [
        ('Tower of Whispers', 'Turm des Flüsterns', 'Tour des murmures'),
        ('Tower of Cinders', 'Turm der Glut', 'Tour des braises'),
        ('Starglass Spire', 'Sternglasturm', 'Flèche de verre-étoile'),
        ('The Azure Study', 'Die azurne Stube', 'L\'étude d\'azur'),
        ('Whispering Library', 'Flüsternde Bücherei', 'Bibliothèque murmurante'),
        ('Tower of Mists', 'Turm der Nebel', 'Tour des brumes'),
        ('Tower of Candles', 'Turm der Kerzen', 'Tour des chandelles'),
        ('The Owl\'s Loft', 'Der Eulenboden', 'Le grenier du hibou'),
    ],
    'CKelSiteMercs': [
        ('Red Banner Camp', 'Lager des roten Banners', 'Camp de la bannière rouge'),
        ('Crooked Spear Camp', 'Lager des krummen Speers', 'Camp de la lance tordue'),
        ('Iron Pike Hall', 'Eisenpikenhalle', 'Salle de la pique de fer'),
        ('Brokenshield Camp', 'Lager des Schildbruchs', 'Camp de l\'écu brisé'),
        ('Wolfpack Lodge', 'Wolfsrudelhütte', 'Loge de la meute'),
        ('Black Boar Camp', 'Lager des schwarzen Ebers', 'Camp du sanglier noir'),
        ('Three Crows Camp', 'Lager der drei Krähen', 'Camp des trois corneilles'),
        ('Grey Cloak Camp', 'Lager der grauen Mäntel', 'Camp des manteaux gris'),
    ],
    'CKelSiteTrainer': [
        ('Drillyard of Orm', 'Exerzierplatz von Orm', 'Cour d\'exercice d\'Orm'),
        ('Drillyard of Vesk', 'Exerzierplatz von Vesk', 'Cour d\'exercice de Vesk'),
        ('Sparring Yard', 'Fechthof', 'Cour d\'escrime'),
        ('Stonefist Arena', 'Steinfaustarena', 'Arène du Poing-de-Pierre'),
        ('The Drillhouse', 'Das Exerzierhaus', 'La maison d\'exercice'),
        ('Bladewind Court', 'Klingenwindhof', 'Cour du Vent-des-Lames'),
        ('Old Sergeant\'s Yard', 'Hof des alten Feldwebels', 'Cour du vieux sergent'),
        ('The Bruising Ring', 'Der Prügelring', 'Le cercle des coups'),
    ],
}

# What a village is known for: nothing of the ground (no ford, moor or
# mountain), so that it fits every map.
DESCRIPTIONS = [
    ('Millers and weavers', 'Müller und Weber', 'Meuniers et tisserands'),
    ('Shepherds and their dogs', 'Schäfer und ihre Hunde', 'Bergers et leurs chiens'),
    ('A market under slate roofs', 'Ein Markt unter Schieferdächern', 'Un marché sous des toits d\'ardoise'),
    ('Coopers and brewers', 'Böttcher und Brauer', 'Tonneliers et brasseurs'),
    ('A chapel and a well', 'Eine Kapelle und ein Brunnen', 'Une chapelle et un puits'),
    ('Tanners and cobblers', 'Gerber und Schuster', 'Tanneurs et cordonniers'),
    ('Beekeepers and chandlers', 'Imker und Kerzenzieher', 'Apiculteurs et ciergiers'),
    ('A palisade of old oak', 'Ein Palisadenzaun aus alter Eiche', 'Une palissade de vieux chêne'),
    ('Potters and tilers', 'Töpfer und Ziegler', 'Potiers et tuiliers'),
    ('A toll house on the road', 'Ein Zollhaus an der Straße', 'Un péage sur la route'),
    ('Salt traders and carters', 'Salzhändler und Fuhrleute', 'Sauniers et charretiers'),
    ('Dyers and fullers', 'Färber und Walker', 'Teinturiers et foulons'),
    ('A granary behind stone walls', 'Ein Kornspeicher hinter Steinmauern',
     'Un grenier derrière des murs de pierre'),
    ('Horse breeders', 'Pferdezüchter', 'Éleveurs de chevaux'),
    ('Ropemakers and carpenters', 'Seiler und Zimmerleute', 'Cordiers et charpentiers'),
    ('A mill and a bakehouse', 'Eine Mühle und ein Backhaus', 'Un moulin et un fournil'),
    ('Goatherds and cheesemakers', 'Ziegenhirten und Käser', 'Chevriers et fromagers'),
    ('An inn for drovers', 'Ein Gasthaus für Viehtreiber', 'Une auberge pour les bouviers'),
    ('Charcoal burners', 'Köhler', 'Charbonniers'),
    ('A watchtower and a bell', 'Ein Wachturm und eine Glocke', 'Une tour de guet et une cloche'),
    ('Smiths and wheelwrights', 'Schmiede und Stellmacher', 'Forgerons et charrons'),
    ('Orchards and cider presses', 'Obstgärten und Mostpressen', 'Vergers et pressoirs'),
    ('Stonemasons', 'Steinmetze', 'Tailleurs de pierre'),
    ('Herb gatherers and healers', 'Kräutersammler und Heiler', 'Cueilleurs d\'herbes et guérisseurs'),
]

# Ruins a story speaks of in other words than their titles.
TOLD_RUINS = {'Shrine of the Fork'}


def told(scen):
    """The English texts of the map's story."""
    texts = [scen.head(key) or '' for key in ('name', 'description', 'briefing', 'won', 'lost')]
    texts += [o.get('HINT') or '' for o in scen.of('CScenarioHint')]
    return ' '.join(t.split('|')[0] for t in texts)
