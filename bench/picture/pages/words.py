# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Themed word lists as puzzle pages use them, in English, German, French, Spanish, Greek and
Russian, with each language's alphabet for the filler letters, plus words drawn from Debian's
English dictionary for the long lists of puzzle books."""

ENGLISH = {
    "Birds": "ROBIN SPARROW BLUE JAY CARDINAL EAGLE FALCON PELICAN PENGUIN OSTRICH PARROT TOUCAN HERON "
             "SWALLOW MAGPIE RAVEN CROW OWL SANDPIPER CANARY FINCH WREN STORK FLAMINGO PUFFIN KESTREL",
    "Animals": "ELEPHANT GIRAFFE ZEBRA LION TIGER MONKEY KANGAROO KOALA RHINO HIPPO CHEETAH LEOPARD "
               "POLAR BEAR BADGER OTTER BEAVER SQUIRREL RABBIT HEDGEHOG MOOSE BISON CAMEL LLAMA WALRUS",
    "Fruit": "APPLE BANANA CHERRY GRAPE LEMON MANGO ORANGE PAPAYA PEACH PEAR PLUM KIWI MELON "
             "APRICOT COCONUT LIME FIG GUAVA QUINCE RAISIN DATE PINEAPPLE BLUEBERRY STRAWBERRY",
    "Space": "PLANET COMET GALAXY NEBULA ORBIT ROCKET SATURN JUPITER MARS VENUS MERCURY URANUS "
             "NEPTUNE ASTEROID METEOR TELESCOPE ASTRONAUT MOON SUN ECLIPSE GRAVITY COSMOS STAR QUASAR",
    "In the Kitchen": "SPOON FORK KNIFE PLATE BOWL KETTLE OVEN TOASTER BLENDER LADLE WHISK SKILLET "
                      "COLANDER SPATULA TEAPOT GRATER APRON NAPKIN PITCHER MUG SAUCER TONGS",
    "Sports": "SOCCER TENNIS HOCKEY RUGBY CRICKET GOLF BOXING ROWING SKIING SURFING KARATE JUDO "
              "BASEBALL CYCLING ARCHERY FENCING DIVING SAILING BOWLING POLO SQUASH",
    "Weather": "RAIN SNOW HAIL SLEET THUNDER LIGHTNING CLOUD FOG MIST BREEZE STORM TORNADO "
               "HURRICANE RAINBOW DRIZZLE FROST SUNSHINE HUMID DROUGHT BLIZZARD MONSOON",
    "Ocean": "WHALE DOLPHIN SHARK OCTOPUS SQUID CORAL REEF SEAHORSE STARFISH JELLYFISH LOBSTER CRAB "
             "OYSTER CLAM SEAWEED TIDE WAVE ANCHOR SEAL TURTLE",
    "School": "PENCIL ERASER RULER NOTEBOOK CRAYON TEACHER LESSON RECESS SCISSORS GLUE BACKPACK "
              "LIBRARY HOMEWORK SCIENCE HISTORY SPELLING MATH MARKER DESK CHALK",
    "Summer Fun": "BEACH PICNIC ICE CREAM SANDALS SUNSCREEN CAMPING HIKING SWIMMING KAYAK BARBECUE "
                  "LEMONADE VACATION SEASHELL SANDCASTLE HOT DOG FRISBEE POOL",
}

LANGUAGES = {
    "de": {
        "themes": {
            "Tiere und Natur": "BÄR FÜCHSE VÖGEL MÄUSE KÄFER EICHHÖRNCHEN SCHMETTERLING KATZE HUND PFERD "
                               "FISCH BLUME BAUM WALD SONNE MOND STERN WASSER FEUER BERG FLUSS MEER HÖHLE",
            "Zu Hause": "KÜCHE TÜR KÄSE ÄPFEL BRÖTCHEN MÖHRE ÖL MÜSLI BÄCKER SCHÜLER MÄDCHEN KÖNIG GLÜCK "
                        "FRÜHLING SÜDEN BRÜCKE GRÜN SCHLÜSSEL GEMÜSE ZUCKER MILCH BROT BUTTER GARTEN",
        },
        "title": ["Wortsuchrätsel", "Buchstabensalat", "Suchsel"],
        "instruction": "Finde die versteckten Wörter im Gitter!",
        "heading": "Wörter:",
        "base": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "extra": "ÄÖÜ",
    },
    "fr": {
        "themes": {
            "À l'école": "ÉCOLE ÉLÈVE LEÇON CAHIER CRAYON RÈGLE GOMME FRANÇAIS MAÎTRE LIVRE TABLE CHAISE "
                         "FENÊTRE PORTE GARÇON FILLE AMI RÉCRÉ DICTÉE ÉTUDE",
            "La nature": "FORÊT ÉTÉ HIVER PRINTEMPS AUTOMNE ÉTOILE LUMIÈRE RIVIÈRE MER MONTAGNE NEIGE PLUIE "
                         "NUAGE CIEL ÉLÉPHANT CHÂTEAU CRÊPE FÊTE TÊTE FRÈRE MÈRE PÈRE GLAÇON CHÊNE",
        },
        "title": ["Mots mêlés", "Mots cachés"],
        "instruction": "Retrouve les mots de la liste dans la grille.",
        "heading": "Mots à trouver :",
        "base": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "extra": "ÉÈÊÇ",
    },
    "es": {
        "themes": {
            "La casa": "NIÑO NIÑA AÑO MAÑANA ESPAÑA MONTAÑA PIÑA ARAÑA CABAÑA SEÑOR PEQUEÑO SUEÑO OTOÑO "
                       "CASA PERRO GATO CABALLO MANZANA QUESO LECHE ESCUELA LIBRO AMIGO MADRE PADRE",
            "El tiempo": "VERANO INVIERNO PRIMAVERA LLUVIA NIEVE NUBE CIELO CIUDAD PUEBLO MESA SILLA PUERTA "
                         "VENTANA ESTRELLA LUNA MAR FLOR CAÑA BAÑO DUEÑO LEÑA PEÑA",
        },
        "title": ["Sopa de letras"],
        "instruction": "Encuentra las palabras escondidas.",
        "heading": "Palabras:",
        "base": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "extra": "Ñ",
    },
    "el": {
        "themes": {
            "Η φύση": "ΓΑΤΑ ΣΚΥΛΟΣ ΘΑΛΑΣΣΑ ΗΛΙΟΣ ΒΟΥΝΟ ΠΟΤΑΜΙ ΛΟΥΛΟΥΔΙ ΔΕΝΤΡΟ ΣΠΙΤΙ ΣΧΟΛΕΙΟ ΒΙΒΛΙΟ ΜΗΛΟ "
                      "ΨΑΡΙ ΑΛΟΓΟ ΠΟΥΛΙ ΦΕΓΓΑΡΙ ΑΣΤΕΡΙ ΝΕΡΟ ΦΩΤΙΑ ΑΕΡΑΣ ΚΑΡΕΚΛΑ ΤΡΑΠΕΖΙ ΠΟΡΤΑ ΚΗΠΟΣ",
            "Η πόλη": "ΚΑΦΕΣ ΨΩΜΙ ΤΥΡΙ ΓΑΛΑ ΜΕΛΙ ΔΡΟΜΟΣ ΠΟΛΗ ΧΩΡΙΟ ΟΥΡΑΝΟΣ ΣΥΝΝΕΦΟ ΒΡΟΧΗ ΧΙΟΝΙ ΑΝΕΜΟΣ "
                      "ΚΑΛΟΚΑΙΡΙ ΧΕΙΜΩΝΑΣ ΑΝΟΙΞΗ ΜΟΥΣΙΚΗ ΧΟΡΟΣ ΠΑΙΧΝΙΔΙ ΦΙΛΟΣ ΜΗΤΕΡΑ ΠΑΤΕΡΑΣ ΑΔΕΛΦΟΣ",
        },
        "title": ["Κρυπτόλεξο"],
        "instruction": "Βρες τις κρυμμένες λέξεις.",
        "heading": "Λέξεις:",
        "base": "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "extra": "",
    },
    "ru": {
        "themes": {
            "Природа": "КОШКА СОБАКА МОРЕ СОЛНЦЕ ГОРА РЕКА ЦВЕТОК ДЕРЕВО ДОМ ШКОЛА КНИГА ЯБЛОКО РЫБА ЛОШАДЬ "
                       "ПТИЦА ЛУНА ЗВЕЗДА ВОДА ОГОНЬ ВОЗДУХ ЖИРАФ ЩУКА ЮБКА",
            "Город": "СТУЛ СТОЛ ДВЕРЬ ОКНО КОФЕ ХЛЕБ СЫР МОЛОКО САД ДОРОГА ГОРОД ДЕРЕВНЯ НЕБО ОБЛАКО ДОЖДЬ "
                     "СНЕГ ВЕТЕР ЛЕТО ЗИМА ВЕСНА ОСЕНЬ МУЗЫКА ТАНЕЦ ИГРА ДРУГ СЕСТРА ЧАЙ",
        },
        "title": ["Филворд", "Найди слова"],
        "instruction": "Найди спрятанные слова.",
        "heading": "Слова:",
        "base": "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "extra": "",
    },
}
LANGUAGES["en"] = {
    "themes": ENGLISH,
    "title": ["Word Search", "Find the Words", "Word Find", "Hidden Words", "Wordsearch Puzzle"],
    "instruction": "Find the words hidden below. Words go across, down, diagonally and backwards.",
    "heading": "Word List",
    "base": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "extra": "",
}

# Two-word answers are printed with their blank and hidden without it.
TWO_WORD = {"BLUE JAY", "POLAR BEAR", "ICE CREAM", "HOT DOG"}


def theme_items(theme_text):
    """The items of a theme's text, keeping the two-word ones together."""
    words = theme_text.split()
    items, k = [], 0
    while k < len(words):
        pair = " ".join(words[k:k + 2])
        if pair in TWO_WORD:
            items.append(pair)
            k += 2
        else:
            items.append(words[k])
            k += 1
    return items


def dictionary_words():
    with open("/usr/share/dict/words", encoding="utf-8", errors="ignore") as f:
        words = [w.strip() for w in f]
    return sorted({w.upper() for w in words if w.isascii() and w.isalpha() and w.islower() and 4 <= len(w) <= 11})


def pick_list(rng, language, longest, count, dictionary):
    """A title and about count items that fit a grid whose longest line holds longest letters."""
    language_texts = LANGUAGES[language]
    if language == "en" and rng.random() < 0.25:
        title = rng.choice(language_texts["title"])
        pool = [w for w in rng.sample(dictionary, 400) if len(w) <= longest]
    else:
        title = rng.choice(list(language_texts["themes"]))
        pool = [w for w in theme_items(language_texts["themes"][title]) if len(w.replace(" ", "")) <= longest]
        rng.shuffle(pool)
    return title, pool[:count]


def answer_of(item):
    """The answer hidden in the grid: the item's letters in capitals."""
    return "".join(ch for ch in item.upper() if ch.isalpha())
