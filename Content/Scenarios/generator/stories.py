# The race campaigns' chapters and First Steps: the ground each name calls
# for, the goal, the story's own objects, the starting armies and the texts
# that name them. {cap} stands for the foe's capital.

# Per race: the level-1 fighter, archer and mage, the second-level leader of
# the first line.
RACES = {
    'L_HUMAN': dict(fighter='G000UU1011', archer='G000UU1021', mage='G000UU1031', captain='G000UU1111'),
    'L_DWARF': dict(fighter='G000UU2011', archer='G000UU2021', mage='G000UU2031', captain='G000UU2111'),
    'L_HERETIC': dict(fighter='G000UU3011', archer='G000UU3021', mage='G000UU3031', captain='G000UU3111'),
    'L_UNDEAD': dict(fighter='G000UU4011', archer='G000UU4021', mage='G000UU4031', captain='G000UU4111'),
}

# What the foe starts with, chapter by chapter: its stack's soldiers (besides
# its leader, the second-level captain in the last chapter) and its gold. A
# chapter's `foe_garrison` sets soldiers beside its capital's guardian.
FOE_START = {
    0: (['fighter'], 100),
    1: (['fighter'], 200),
    2: (['fighter', 'archer'], 350),
    3: (['fighter', 'fighter', 'archer'], 500),
    4: (['fighter', 'fighter', 'archer', 'mage'], 700),
}
# The lord's start: a leader, a fighter and an archer, and gold (a
# chapter's `lord_start` may set its own).
PLAYER_START = (['fighter', 'archer'], 300)

# The neutral soldiers a first chapter's goal is garrisoned with.
NEUTRALS = dict(orc='G000UU5004', goblin='G000UU5003', bandit='G000UU5002', wolf='G000UU5001',
                warlord='G000UU5102')
# The orc band that holds a first chapter's goal: more than the starting
# army beats fresh, so that the lord takes the smaller villages first, rests
# and rises a level or two before the march on it. It fills all six places:
# with five, a lord who spends the easy start's fourfold gold on a full
# stack took it on the third turn.
GOAL_GUARD = ['orc', 'orc', 'orc', 'orc', 'goblin', 'wolf']
# The Holds' armoured stack takes the band above a turn sooner than any
# other race's: an orc warlord leads theirs.
HOLDS_GUARD = ['warlord', 'orc', 'orc', 'orc', 'goblin', 'wolf']


def chapter(seed, kind, number, goal, texts, **story):
    c = dict(seed=seed, kind=kind, number=number, texts=texts)
    c['goal'] = goal
    if goal == 'village':
        c['goal_village'] = '@FO3'
    elif goal == 'ruin':
        c['goal_ruin'] = '@RU1'
    elif goal == 'band':
        c['war_band'] = '@KC2'
    c.update(story)
    return c


def t(english, german, french):
    return ' | '.join((english, german, french))


def village_chapter(seed, kind, number, texts, around, village, guard=None, **layout):
    """A first chapter whose goal is a village held by the orc band: the hint
    sends the lord to the villages `around` it first. `around` and `village`
    are the English, German and French names."""
    hint = t("Take %s first and rest in them: the orcs of %s are strong." % (around[0], village[0]),
             "Nehmt zuerst %s und ruht dort: Die Orks von %s sind stark." % (around[1], village[1]),
             "Prenez d'abord %s et reposez-vous-y : les orques de %s sont forts." % (around[2], village[2]))
    return chapter(seed, kind, number, 'village', dict(texts, hint=hint), village=t(*village),
                   guard=guard or GOAL_GUARD, **layout)


def capital_hint(english, german, french):
    """The hint of a last chapter: the foe's capital, named with its owner."""
    return t("Take {cap}, the capital of %s." % english, "Nehmt {cap}, die Hauptstadt %s." % german,
             "Prenez {cap}, la capitale %s." % french)


CHAPTERS = {
    'campaign1_1.scen': village_chapter(
        1107, 'mixed', 0, dict(
            briefing=t("The dead walk out of the fen. An orc band holds Fenwick, too strong for your levies today. "
                       "Take the small villages on the way, rest there until your wounds close, and march on Fenwick "
                       "when your soldiers have grown.",
                       "Die Toten steigen aus dem Moor. Eine Orkbande hält Fennwiek, zu stark für Euer Aufgebot. "
                       "Nehmt die kleinen Dörfer am Weg, ruht dort, bis die Wunden heilen, und zieht gegen Fennwiek, "
                       "wenn Eure Soldaten gewachsen sind.",
                       "Les morts sortent du marais. Une bande d'orques tient Bourg-du-Marais, trop forte pour vos "
                       "levées. Prenez les petits villages en chemin, reposez-vous-y jusqu'à guérison, et marchez "
                       "sur Bourg-du-Marais quand vos soldats auront grandi."),
            won=t("Fenwick is held and the fen lies quiet. The villages call you their lord now.",
                  "Fennwiek ist gehalten, und das Moor liegt still. Die Dörfer nennen Euch nun ihren Herrn.",
                  "Bourg-du-Marais tient et le marais se tait. Les villages vous appellent maintenant leur seigneur.")),
        around=('the small villages', 'die kleinen Dörfer', 'les petits villages'),
        village=('Fenwick', 'Fennwiek', 'Bourg-du-Marais'),
        # two small villages of the far half lie on the road to Fenwick, two
        # more stages of the march: without them it fell on the eighth or
        # ninth turn
        road_villages=['@FO9', '@FO10']),

    'campaign2_1.scen': village_chapter(
        2101, 'water', 1, dict(
            briefing=t("Aldous Varn, the dead have crossed the river and burn the mills around Millford. An orc band "
                       "holds it for them, too strong for your few soldiers. Take the villages of the Marches first, "
                       "rest and grow there, then occupy Millford.",
                       "Aldous Varn, die Toten haben den Fluss überschritten und brennen die Mühlen um Mühlfurt "
                       "nieder. Eine Orkbande hält es, zu stark für Eure wenigen Soldaten. Nehmt zuerst die Dörfer "
                       "der Marken, ruht und wachst dort, dann besetzt Mühlfurt.",
                       "Aldous Varn, les morts ont franchi la rivière et brûlent les moulins de Gué-du-Moulin. Une "
                       "bande d'orques le tient, trop forte pour vos soldats. Prenez d'abord les villages des "
                       "Marches, reposez-vous-y, puis occupez Gué-du-Moulin.")),
        around=('the villages of the Marches', 'die Dörfer der Marken', 'les villages des Marches'),
        village=('Millford', 'Mühlfurt', 'Gué-du-Moulin'),
        # The Pale Court earns more gold a turn than the other races: it
        # starts this chapter with the first chapter's purse.
        # Millford is a ford: it stands on the river, its mills by the water
        road_villages=['@FO9', '@FO10', '@FO12'], foe_start=FOE_START[0], goal_by_river=True),
    'campaign2_2.scen': chapter(
        2202, 'mixed', 2, 'ruin', dict(
            briefing=t("The brands lead to Oldmoor, where the Covenant digs in the Barrow of Kings for the Crown's "
                       "old Banner of War. Reach the ruin before their zealots do.",
                       "Die Brandzeichen führen nach Altmoor, wo der Bund im Hügelgrab der Könige nach dem alten "
                       "Kriegsbanner der Krone gräbt. Erreicht die Ruine vor ihren Eiferern.",
                       "Les marques mènent à Vieille-Lande, où le Pacte fouille le Tertre des rois pour l'ancienne "
                       "Bannière de guerre de la Couronne. Atteignez la ruine avant ses fanatiques."),
            won=t("The first kings' Banner of War flies over Oldmoor. A captured cultist speaks of a pass in the "
                  "grey mountains and of dwarves who sold them the way.",
                  "Das Kriegsbanner der ersten Könige weht über Altmoor. Ein gefangener Kultist spricht von einem "
                  "Pass im grauen Gebirge und von Zwergen, die ihnen den Weg verkauften.",
                  "La Bannière de guerre des premiers rois flotte sur Vieille-Lande. Un cultiste captif parle d'un col "
                  "dans les montagnes grises et de nains qui leur vendirent le passage."),
            hint=t("Loot the Barrow of Kings before the Covenant does.",
                   "Plündert das Hügelgrab der Könige vor dem Bund.", "Pillez le Tertre des rois avant le Pacte.")),
        ruin=t('Barrow of Kings', 'Hügelgrab der Könige', 'Tertre des rois'), loot='G000IG0023'),
    'campaign2_3.scen': chapter(
        2303, 'mountain', 3, 'band', dict(
            hint=t("Destroy the war band of the Holds that roams the pass.",
                   "Vernichtet die Kriegsschar der Festen, die durch den Pass zieht.",
                   "Détruisez la bande des Forteresses qui rôde dans le col.")),
        band_leader=t('Harl Greyhelm', 'Harl Grauhelm', 'Harl Heaume-Gris'), band=['fighter', 'archer']),
    'campaign2_4.scen': chapter(
        2404, 'forest', 4, 'capital', dict(
            briefing=t("Sereth the Pale has raised the moor around Harrowmere, and the crown lies hidden in her "
                       "capital, {cap}. Take {cap} and bring the crown home.",
                       "Sereth die Bleiche hat das Moor um Eggensee erweckt, und die Krone liegt in ihrer "
                       "Hauptstadt {cap} verborgen. Nehmt {cap} und bringt die Krone heim.",
                       "Sereth la Blême a réveillé la lande autour de Lac-la-Herse, et la couronne est cachée dans "
                       "sa capitale, {cap}. Prenez {cap} et rapportez la couronne."),
            hint=capital_hint('the Pale Court', 'des Bleichen Hofes', 'de la Cour pâle')),
        # Cindergrave had fallen to the Crown's first company on the ninth
        # turn, as soon as the third chapter ends: soldiers of the Court
        # stand beside its guardian.
        foe_garrison=['fighter', 'archer']),

    'campaign3_1.scen': village_chapter(
        3101, 'mountain', 1, dict(
            briefing=t("Dorrek Oakhewer, the heretics have broken into the deep roads. An orc band in their pay "
                       "holds Lowgate at the road's mouth. Take the villages around you first, rest and harden your "
                       "warriors there, then occupy Lowgate.",
                       "Dorrek Eichhauer, die Ketzer sind in die tiefen Wege eingedrungen. Eine Orkbande in ihrem "
                       "Sold hält Untertor. Nehmt zuerst die Dörfer um Euch, lasst Eure Krieger dort ruhen und "
                       "erstarken, dann besetzt Untertor.",
                       "Dorrek Fend-Chêne, les hérétiques ont forcé les routes profondes. Une bande d'orques à leur "
                       "solde tient Basse-Porte. Prenez d'abord les villages autour de vous, laissez-y vos guerriers "
                       "s'aguerrir, puis occupez Basse-Porte.")),
        around=('the villages around you', 'die Dörfer um Euch', 'les villages autour de vous'),
        village=('Lowgate', 'Untertor', 'Basse-Porte'), guard=HOLDS_GUARD,
        # the warlord's band waits at the far end of the road, behind two
        # more small villages on the way, for an army that grew on the march
        goal_reach=(24, 30), road_villages=['@FO9', '@FO10']),
    'campaign3_2.scen': chapter(
        3202, 'mountain', 2, 'ruin', dict(
            briefing=t("The salt mine fed the Holds for a thousand years; now the dead dig there for the Old Salt "
                       "Vault. Loot the vault before they do.",
                       "Die Salzmine hat die Festen tausend Jahre genährt; nun graben die Toten dort nach dem Alten "
                       "Salzgewölbe. Plündert das Gewölbe vor ihnen.",
                       "La mine de sel a nourri les Forteresses pendant mille ans ; les morts y creusent à présent "
                       "vers la Vieille chambre du sel. Pillez la chambre forte avant eux."),
            won=t("The vault held the Holds' first Runed Mail, forged under the old rune-hammer. Its runes name "
                  "the human lord who stole the hammer.",
                  "Im Gewölbe lag der erste Runenpanzer der Festen, geschmiedet unter dem alten Runenhammer. "
                  "Seine Runen nennen den Menschenfürsten, der den Hammer stahl.",
                  "La chambre forte gardait la première Maille runique des Forteresses, forgée sous l'ancien "
                  "marteau runique. Ses runes nomment le seigneur humain qui vola le marteau."),
            hint=t("Loot the Old Salt Vault before the dead do.", "Plündert das Alte Salzgewölbe vor den Toten.",
                   "Pillez la Vieille chambre du sel avant les morts.")),
        ruin=t('Old Salt Vault', 'Altes Salzgewölbe', 'Vieille chambre du sel'), loot='G000IG0003'),
    'campaign3_3.scen': chapter(
        3303, 'open', 3, 'band', dict(
            briefing=t("Sir Orrin Vale stole the rune-hammer from the Holds and sold it to the Covenant; now his war "
                       "band of the Crown guards the ash fields for his buyers. Break the band and make him tell where "
                       "the hammer went.",
                       "Ritter Orrin Vale hat den Runenhammer der Festen gestohlen und an den Bund verkauft; nun "
                       "bewacht seine Kriegsschar der Krone die Aschefelder für seine Käufer. Zerschlagt die Schar "
                       "und bringt ihn dazu, zu verraten, wohin der Hammer ging.",
                       "Messire Orrin Vale a volé le marteau runique des Forteresses et l'a vendu au Pacte ; sa bande "
                       "de la Couronne garde à présent les champs de cendre pour ses acheteurs. Brisez la bande et "
                       "faites-lui avouer où est allé le marteau."),
            won=t("Sir Orrin Vale's band is broken and he confesses: the hammer went to the last forge, where the "
                  "Covenant kindles a fire of its own.",
                  "Die Schar von Ritter Orrin Vale ist zerschlagen, und er gesteht: Der Hammer ging zur letzten "
                  "Esse, wo der Bund ein eigenes Feuer entfacht.",
                  "La bande de Messire Orrin Vale est brisée et il avoue : le marteau est parti pour la dernière "
                  "forge, où le Pacte allume un feu à lui."),
            lost=t("Sir Orrin Vale's band holds the ash fields, and the hammer's trail goes cold.",
                   "Die Schar von Ritter Orrin Vale hält die Aschefelder, und die Spur des Hammers verliert sich.",
                   "La bande de Messire Orrin Vale tient les champs de cendre et la piste du marteau se perd."),
            hint=t("Destroy Sir Orrin Vale's war band in the ash fields.",
                   "Vernichtet die Kriegsschar von Ritter Orrin Vale in den Aschefeldern.",
                   "Détruisez la bande de Messire Orrin Vale dans les champs de cendre.")),
        band_leader=t('Sir Orrin Vale', 'Ritter Orrin Vale', 'Messire Orrin Vale'), band=['fighter', 'archer']),
    'campaign3_4.scen': chapter(
        3404, 'mountain', 4, 'capital', dict(
            briefing=t("The Covenant has built its capital, {cap}, around the last forge and feeds its fire with "
                       "stolen runes. Take {cap} and let the forge cool.",
                       "Der Bund hat seine Hauptstadt {cap} um die letzte Esse gebaut und nährt ihr Feuer mit "
                       "gestohlenen Runen. Nehmt {cap} und lasst die Esse erkalten.",
                       "Le Pacte a bâti sa capitale, {cap}, autour de la dernière forge et nourrit son feu de runes "
                       "volées. Prenez {cap} et laissez la forge refroidir."),
            won=t("The last forge is cold and its runes are safe. Dorrek Oakhewer is named thane of the deep "
                  "roads.",
                  "Die letzte Esse ist kalt, ihre Runen sind sicher. Dorrek Eichhauer wird zum Than der tiefen "
                  "Wege ernannt.",
                  "La dernière forge est froide et ses runes sont sauves. Dorrek Fend-Chêne est nommé thane des "
                  "routes profondes."),
            hint=capital_hint('the Covenant', 'des Bundes', 'du Pacte')),
        # With the usual purse the Holds' lord had lost Deepmantle or had
        # no winner by the last turn in two games of three: it brings the
        # war chest of three chapters.
        lord_start=(PLAYER_START[0], 500)),

    'campaign4_1.scen': village_chapter(
        4101, 'mixed', 1, dict(
            briefing=t("Zhaleth Emberborn, the Crown has hanged our preachers. Take Ropewell, the town of the "
                       "gallows, which an orc band keeps for the Crown. It is too strong for you yet: win the "
                       "villages around you, rest and grow, then take Ropewell.",
                       "Zhaleth Glutgeboren, die Krone hat unsere Prediger gehängt. Nehmt Strickbrunn, die Stadt der "
                       "Galgen, die eine Orkbande für die Krone hält. Sie ist noch zu stark: Gewinnt die Dörfer um "
                       "Euch, ruht und wachst, dann nehmt Strickbrunn.",
                       "Zhaleth Né-des-Braises, la Couronne a pendu nos prêcheurs. Prenez Puits-aux-Cordes, la ville "
                       "des gibets, gardée par une bande d'orques. Elle est encore trop forte : prenez les villages "
                       "voisins, reposez-vous, puis prenez Puits-aux-Cordes.")),
        around=('the villages around you', 'die Dörfer um Euch', 'les villages autour de vous'),
        village=('Ropewell', 'Strickbrunn', 'Puits-aux-Cordes'),
        # Ropewell lies farther, behind a small village on the road: nearer,
        # it fell on the eighth or ninth turn
        goal_reach=(24, 30), road_villages=['@FO9']),
    'campaign4_2.scen': chapter(
        4202, 'mountain', 2, 'ruin', dict(
            briefing=t("Under the dwarves' singing hall lies the Iron Crypt, where a Greataxe of the first smiths "
                       "rests. Plunder it before the Holds wake to what we are doing.",
                       "Unter der singenden Halle der Zwerge liegt die Eisengruft, in der eine Große Axt der ersten "
                       "Schmiede ruht. Plündert sie, bevor die Festen merken, was wir tun.",
                       "Sous la salle chantante des nains gît la Crypte de fer, où repose une Grande hache des "
                       "premiers forgerons. Pillez-la avant que les Forteresses ne comprennent ce que nous faisons."),
            won=t("The Greataxe is ours and the Red Choir sings of it. In the east the dead stir the glass desert, "
                  "and they want our fire.",
                  "Die Große Axt gehört uns, und der rote Chor singt davon. Im Osten regen sich die Toten in der "
                  "Glaswüste, und sie wollen unser Feuer.",
                  "La Grande hache est à nous et le choeur rouge la chante. À l'est, les morts s'agitent dans le "
                  "désert de verre, et ils veulent notre feu."),
            hint=t("Loot the Iron Crypt before the Holds wake.", "Plündert die Eisengruft, bevor die Festen erwachen.",
                   "Pillez la Crypte de fer avant le réveil des Forteresses.")),
        ruin=t('Iron Crypt', 'Eisengruft', 'Crypte de fer'), loot='G000IG0005'),
    'campaign4_3.scen': chapter(
        4303, 'open', 3, 'band', dict(
            hint=t("Destroy the Pale Court's war band crossing the glass.",
                   "Vernichtet die Kriegsschar des Bleichen Hofes, die durch das Glas zieht.",
                   "Détruisez la bande de la Cour pâle qui traverse le verre.")),
        band_leader=t('Vorn the Hollow', 'Vorn der Hohle', 'Vorn le Creux'), band=['fighter', 'archer']),
    'campaign4_4.scen': chapter(
        4404, 'mixed', 4, 'capital', dict(
            briefing=t("The Crown has built its capital, {cap}, on the Pyre of Kings. Take {cap} and light the "
                       "great fire that the Crown put out three hundred years ago.",
                       "Die Krone hat ihre Hauptstadt {cap} auf dem Scheiterhaufen der Könige erbaut. Nehmt {cap} "
                       "und entzündet das große Feuer, das die Krone vor dreihundert Jahren löschte.",
                       "La Couronne a bâti sa capitale, {cap}, sur le Bûcher des rois. Prenez {cap} et allumez le "
                       "grand feu que la Couronne éteignit il y a trois cents ans."),
            won=t("The great fire burns again and the whole sky is red. Zhaleth Emberborn is the Covenant's first "
                  "flame.",
                  "Das große Feuer brennt wieder, und der ganze Himmel ist rot. Zhaleth Glutgeboren ist die erste "
                  "Flamme des Bundes.",
                  "Le grand feu brûle de nouveau et tout le ciel est rouge. Zhaleth Né-des-Braises est la "
                  "première flamme du Pacte."),
            hint=capital_hint('the Crown', 'der Krone', 'de la Couronne'))),

    'campaign5_1.scen': village_chapter(
        5101, 'forest', 1, dict(
            briefing=t("Sereth the Pale, the dwarves have built Barrowstone on the graves of the old kings. An orc "
                       "band keeps it for the Holds, too strong for you yet. Win the villages near you, rest and "
                       "grow in them, then occupy Barrowstone.",
                       "Sereth die Bleiche, die Zwerge haben Hügelstein auf den Gräbern der alten Könige erbaut. "
                       "Eine Orkbande hält es, noch zu stark für Euch. Gewinnt die Dörfer in Eurer Nähe, ruht und "
                       "wachst dort, dann besetzt Hügelstein.",
                       "Sereth la Blême, les nains ont bâti Pierre-du-Tertre sur les tombes des anciens rois. Une "
                       "bande d'orques le garde, encore trop forte pour vous. Prenez les villages proches, "
                       "reposez-vous-y, puis occupez Pierre-du-Tertre.")),
        around=('the villages near you', 'die Dörfer in Eurer Nähe', 'les villages proches'),
        village=('Barrowstone', 'Hügelstein', 'Pierre-du-Tertre'),
        # Barrowstone lies farther, behind two small villages on the road:
        # nearer, a stack filled in the villages took it on the ninth turn,
        # or an army that had not grown fell before its band
        goal_reach=(24, 30), road_villages=['@FO9', '@FO10']),
    'campaign5_2.scen': chapter(
        5202, 'open', 2, 'ruin', dict(
            briefing=t("In the Crown's fields stands the Harvest Barrow, full of old bones and the Ancient Crown of "
                       "a forgotten king. Loot it before the priests bless it shut.",
                       "In den Feldern der Krone steht das Erntegrab voller alter Knochen, und darin die Uralte "
                       "Krone eines vergessenen Königs. Plündert es, bevor die Priester es versiegeln.",
                       "Dans les champs de la Couronne se dresse le Tertre de la moisson, plein de vieux os et de "
                       "la Couronne antique d'un roi oublié. Pillez-le avant que les prêtres ne le scellent de leurs "
                       "bénédictions."),
            won=t("The bones rise and follow you, and the Ancient Crown is yours. The drowned bells ring under the "
                  "lake: the heretics want the drowned for their fires.",
                  "Die Knochen erheben sich und folgen Euch, und die Uralte Krone gehört Euch. Unter dem See läuten "
                  "die versunkenen Glocken: Die Ketzer wollen die Ertrunkenen für ihre Feuer.",
                  "Les os se lèvent et vous suivent, et la Couronne antique est à vous. Sous le lac sonnent les "
                  "cloches noyées : les hérétiques veulent les noyés pour leurs feux."),
            hint=t("Loot the Harvest Barrow before the priests bless it.",
                   "Plündert das Erntegrab, bevor die Priester es segnen.",
                   "Pillez le Tertre de la moisson avant que les prêtres ne le bénissent.")),
        ruin=t('Harvest Barrow', 'Erntegrab', 'Tertre de la moisson'), loot='G000IG0033'),
    'campaign5_3.scen': chapter(
        5303, 'water', 3, 'band', dict(
            briefing=t("A heretic war band marches on the lake of the drowned bells to drag the drowned into its "
                       "fires. Destroy it, and the drowned stay ours.",
                       "Eine Kriegsschar der Ketzer zieht zum See der versunkenen Glocken, um die Ertrunkenen in "
                       "ihre Feuer zu schleppen. Vernichtet sie, und die Ertrunkenen bleiben unser.",
                       "Une bande hérétique marche sur le lac des cloches noyées pour entraîner les noyés dans ses "
                       "feux. Détruisez-la et les noyés resteront à nous."),
            hint=t("Destroy the heretic war band that marches on the lake.",
                   "Vernichtet die Kriegsschar der Ketzer, die zum See zieht.",
                   "Détruisez la bande hérétique qui marche sur le lac.")),
        band_leader=t('Skarn the Kindler', 'Skarn der Entzünder', "Skarn l'Attiseur"), band=['fighter', 'archer']),
    'campaign5_4.scen': chapter(
        5404, 'forest', 4, 'capital', dict(
            briefing=t("The dwarves' capital, {cap}, holds the lamp that keeps the night away. Take {cap} and put "
                       "out the lamp.",
                       "Die Hauptstadt der Zwerge, {cap}, hütet die Lampe, die die Nacht fernhält. Nehmt {cap} und "
                       "löscht die Lampe.",
                       "La capitale des nains, {cap}, garde la lampe qui tient la nuit à distance. Prenez {cap} et "
                       "éteignez la lampe."),
            hint=capital_hint('the Holds', 'der Festen', 'des Forteresses')),
        # The Holds, the strongest race in whole games, march on Cindergrave
        # with a second-level leader, four soldiers and 700 gold: with the
        # lord's usual start the Court fell before its company had grown.
        # Its lord brings the company and the purse of three chapters' war.
        lord_start=(['fighter', 'fighter', 'archer', 'mage'], 500)),
}
