<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Cli</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>The word list on standard input is too large: Glimmerset reads at most %1 MB</source>
        <translation>La liste de mots sur l&apos;entrée standard est trop grande : Glimmerset lit au plus %1 Mo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: glimmerset [FILE.glm]
Find, play, make and print hidden-word letter-grid puzzles.

  FILE.glm   open this grid file after start-up, together with the answer
             file of the same name (FILE.ans) when one lies beside it
  --help     show this help and exit
  --version  show the version and exit

Without a file it starts as usual, with the last puzzle when Load Last Glimmerset
is ticked in the Options menu.
</source>
        <translation>Utilisation : glimmerset [FICHIER.glm]
Trouver, jouer, créer et imprimer des grilles de mots cachés.

  FICHIER.glm  ouvrir ce fichier de grille au démarrage, avec le fichier de
               réponses du même nom (FICHIER.ans) s&apos;il se trouve à côté
  --help       afficher cette aide et quitter
  --version    afficher la version et quitter

Sans fichier, le programme démarre comme d&apos;habitude, avec la dernière grille
si « Charger le dernier Glimmerset » est coché dans le menu Options.
</translation>
    </message>
    <message>
        <source>Usage: glimmerset [FILE.glm]
       glimmerset --help | --version
</source>
        <translation>Utilisation : glimmerset [FICHIER.glm]
               glimmerset --help | --version
</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>aucun affichage n&apos;est défini (DISPLAY et WAYLAND_DISPLAY sont vides)</translation>
    </message>
    <message>
        <source>Glimmerset cannot show its window: %1.</source>
        <translation>Glimmerset ne peut pas afficher sa fenêtre : %1.</translation>
    </message>
    <message>
        <source>Glimmerset cannot open %1: it needs a window, and %2.</source>
        <translation>Glimmerset ne peut pas ouvrir %1 : il lui faut une fenêtre, et %2.</translation>
    </message>
    <message>
        <source>Start it on the desktop, or use glimmerset-cli to solve, print or export puzzles without a window.</source>
        <translation>Lancez-le sur le bureau, ou utilisez glimmerset-cli pour résoudre, imprimer ou exporter des grilles sans fenêtre.</translation>
    </message>
    <message>
        <source>the display %1 cannot be reached</source>
        <translation>l&apos;affichage %1 est injoignable</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Spaces are not allowed in answers</source>
        <translation>Les espaces ne sont pas autorisées dans les réponses</translation>
    </message>
    <message>
        <source>Answers must contain at least two characters</source>
        <translation>Les réponses doivent compter au moins deux caractères</translation>
    </message>
    <message>
        <source>You already have that word</source>
        <translation>Vous avez déjà ce mot</translation>
    </message>
    <message>
        <source>Maximum 40 Answers Allowed</source>
        <translation>40 réponses au maximum</translation>
    </message>
    <message>
        <source>%1 Words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 Answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>%1 Rows:  %2 Cols:</source>
        <translation>%1 lignes :  %2 colonnes :</translation>
    </message>
    <message>
        <source>I think you made a mistake, Not enough Letters %1 required</source>
        <translation>Il y a sans doute une erreur : pas assez de lettres, il en faut %1</translation>
    </message>
    <message>
        <source>I think you made a mistake, Too many Letters, Truncated %1 required</source>
        <translation>Il y a sans doute une erreur : trop de lettres, ligne coupée, il en faut %1</translation>
    </message>
    <message>
        <source>Glimmerset is limited to a grid of 40 by 40 Letters</source>
        <translation>Glimmerset se limite à une grille de 40 sur 40 lettres</translation>
    </message>
    <message>
        <source>Glimmerset is limited to grids of 20 * 20 letters<byte value="xd"/> No changes made</source>
        <translation>Glimmerset se limite ici à des grilles de 20 * 20 lettres<byte value="xd"/> Aucune modification effectuée</translation>
    </message>
    <message>
        <source>You can only delete the final Row</source>
        <translation>Seule la dernière ligne peut être supprimée</translation>
    </message>
    <message>
        <source>You need to enter at least 3 answers before a new game can be constructed</source>
        <translation>Il faut saisir au moins 3 réponses pour construire une nouvelle grille</translation>
    </message>
    <message>
        <source>An answer is longer than %1 letters and cannot be placed in a grid. Shorten it before constructing a new game</source>
        <translation>Une réponse dépasse %1 lettres et ne tient dans aucune grille. Raccourcissez-la avant de construire une nouvelle grille</translation>
    </message>
    <message>
        <source> ROWS: %1 COLS: %2</source>
        <translation> LIGNES : %1 COLONNES : %2</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: press Make again and choose a bigger size</source>
        <translation>Toutes les réponses n&apos;ont pas pu être placées dans la grille. Une grille plus grande peut aider : appuyez de nouveau sur « Créer » et choisissez une taille plus grande</translation>
    </message>
    <message>
        <source>No valid word selected</source>
        <translation>Aucun mot valable choisi</translation>
    </message>
    <message>
        <source>Found %1</source>
        <translation>%1 trouvé</translation>
    </message>
    <message>
        <source>Glimmerset Failed</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Can&apos;t Solve. Check Answer list and Grid</source>
        <translation>Résolution impossible. Vérifiez la liste de réponses et la grille</translation>
    </message>
    <message>
        <source>Found All %1 words</source>
        <translation>Les %1 mots ont tous été trouvés</translation>
    </message>
    <message>
        <source>Glimmerset Failed, Found %1 words</source>
        <translation>Grille non résolue, %1 mots trouvés</translation>
    </message>
    <message>
        <source>No Answer list present</source>
        <translation>Aucune liste de réponses</translation>
    </message>
    <message>
        <source>No Grid Present</source>
        <translation>Aucune grille</translation>
    </message>
    <message>
        <source>All %1 words are present</source>
        <translation>Les %1 mots sont tous dans la grille</translation>
    </message>
    <message>
        <source>All Answers are Missing</source>
        <translation>Toutes les réponses manquent</translation>
    </message>
    <message>
        <source>None of the listed answers are present in the Grid</source>
        <translation>Aucune des réponses de la liste ne figure dans la grille</translation>
    </message>
    <message>
        <source>Some Answers are Missing</source>
        <translation>Il manque des réponses</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find</source>
        <translation>%1 sur %2 trouvés  %3 à trouver</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find  %4 Errors</source>
        <translation>%1 sur %2 trouvés  %3 à trouver  %4 erreurs</translation>
    </message>
    <message>
        <source>Press &quot;Play&quot; to start the game</source>
        <translation>Appuyez sur « Jouer » pour commencer la partie</translation>
    </message>
    <message>
        <source>You made %1 Errors, GAME OVER</source>
        <translation>Vous avez fait %1 erreurs, PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed </source>
        <translation>%1 trouvé. Glimmerset terminé </translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (1 hint used)</source>
        <translation>%1 trouvé. Glimmerset terminé (1 indice utilisé)</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (%2 hints used)</source>
        <translation>%1 trouvé. Glimmerset terminé (%2 indices utilisés)</translation>
    </message>
    <message>
        <source>Col %1,Row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Game started: %1 answers to find. First: %2</source>
        <translation>Partie commencée : %1 réponses à trouver. Première : %2</translation>
    </message>
    <message>
        <source>Game over after %1 errors</source>
        <translation>Partie terminée après %1 erreurs</translation>
    </message>
    <message>
        <source>Wrong press, %1 of %2 errors allowed</source>
        <translation>Mauvaise case, %1 erreurs sur %2 permises</translation>
    </message>
    <message>
        <source>Found %1. Glimmerset completed: all %2 answers found with %3 errors and %4 hints</source>
        <translation>%1 trouvé. Glimmerset terminé : les %2 réponses trouvées avec %3 erreurs et %4 indices</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3. Next: %4</source>
        <translation>%1 trouvé, %2 sur %3. Suivante : %4</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3</source>
        <translation>%1 trouvé, %2 sur %3</translation>
    </message>
    <message>
        <source>Trace stopped</source>
        <translation>Tracé interrompu</translation>
    </message>
    <message>
        <source>Hint: %1 starts at row %2, column %3</source>
        <translation>Indice : %1 commence ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Rows 0  Cols 0:</source>
        <translation>Lignes 0  Colonnes 0 :</translation>
    </message>
    <message>
        <source>Sound Enabled</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound Disabled</source>
        <translation>Son désactivé</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No sound file present, sound disabled</source>
        <translation>Aucun fichier son, son désactivé</translation>
    </message>
    <message>
        <source>No Sound device present or other audio error<byte value="xd"/> sounds disabled</source>
        <translation>Aucun périphérique audio ou autre erreur audio<byte value="xd"/> son désactivé</translation>
    </message>
    <message>
        <source>No Grid to save</source>
        <translation>Aucune grille à enregistrer</translation>
    </message>
    <message>
        <source>Unable to load Answer file %1</source>
        <translation>Impossible de charger le fichier de réponses %1</translation>
    </message>
    <message>
        <source>Unable to load Glimmerset %1</source>
        <translation>Impossible de charger le Glimmerset %1</translation>
    </message>
    <message>
        <source>Glimmerset will load the demonstration Glimmerset
City&apos;s, The glimmerset will then be solved</source>
        <translation>Glimmerset va charger le Glimmerset de démonstration
« Villes », puis le résoudre</translation>
    </message>
    <message>
        <source>Now you can Clear the answers and try to solve it yourself !</source>
        <translation>Vous pouvez maintenant effacer les réponses et essayer de le résoudre vous-même !</translation>
    </message>
    <message>
        <source>Unable to load Demo Answers</source>
        <translation>Impossible de charger les réponses de démonstration</translation>
    </message>
    <message>
        <source>Unable to load Demo Glimmerset </source>
        <translation>Impossible de charger le Glimmerset de démonstration </translation>
    </message>
    <message>
        <source>Unable to load Demo Answer List %1</source>
        <translation>Impossible de charger la liste de réponses de démonstration %1</translation>
    </message>
    <message>
        <source>Unable to load Demo Grid %1</source>
        <translation>Impossible de charger la grille de démonstration %1</translation>
    </message>
    <message>
        <source>The Glimmerset contains Numeric characters which cannot be
 interpereted. Clich OK to Accept anyway, Abort to Re-Scan</source>
        <translation>Le Glimmerset contient des chiffres impossibles à
 interpréter. OK pour accepter quand même, Abandonner pour numériser de nouveau</translation>
    </message>
    <message>
        <source>The scanned grid is too large: %1 rows by %2 columns</source>
        <translation>La grille numérisée est trop grande : %1 lignes sur %2 colonnes</translation>
    </message>
    <message>
        <source>All about the films of Audrey Hepburn</source>
        <translation>Tout sur les films d&apos;Audrey Hepburn</translation>
    </message>
    <message>
        <source>The films of Humphrey Bogart</source>
        <translation>Les films de Humphrey Bogart</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de donnée non valable pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire la donnée « %1 »</translation>
    </message>
    <message>
        <source>File %1 is too large for a %2: Glimmerset reads at most %3 MB</source>
        <translation>Le fichier %1 est trop grand pour %2 : Glimmerset lit au plus %3 Mo</translation>
    </message>
    <message>
        <source>grid file</source>
        <translation>un fichier de grille</translation>
    </message>
    <message>
        <source>word list</source>
        <translation>une liste de mots</translation>
    </message>
    <message>
        <source>scanned grid</source>
        <translation>une grille numérisée</translation>
    </message>
    <message>
        <source>Not enough memory to finish this command</source>
        <translation>Mémoire insuffisante pour terminer cette commande</translation>
    </message>
    <message>
        <source>Load Glimmerset</source>
        <translation>Charger un Glimmerset</translation>
    </message>
    <message>
        <source>Save Glimmerset</source>
        <translation>Enregistrer le Glimmerset</translation>
    </message>
    <message>
        <source>Load Answer List</source>
        <translation>Charger une liste de réponses</translation>
    </message>
    <message>
        <source>Load Answer Scan</source>
        <translation>Charger des réponses numérisées</translation>
    </message>
    <message>
        <source>Optical Character Recognition </source>
        <translation>Reconnaissance optique de caractères </translation>
    </message>
    <message>
        <source>Glimmerset files</source>
        <translation>Fichiers Glimmerset</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>All Files [*.*]</source>
        <translation>Tous les fichiers [*.*]</translation>
    </message>
    <message>
        <source>ASCII [*.txt]</source>
        <translation>Texte [*.txt]</translation>
    </message>
    <message>
        <source>Answer Files [*.ans]</source>
        <translation>Fichiers de réponses [*.ans]</translation>
    </message>
    <message>
        <source>Scanned Grid File [*.txt]</source>
        <translation>Grille numérisée [*.txt]</translation>
    </message>
    <message>
        <source>OCR Applications [*.exe]</source>
        <translation>Logiciels OCR [*.exe]</translation>
    </message>
    <message>
        <source>OCR Applications</source>
        <translation>Logiciels OCR</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds &quot;%3&quot;, a letter of an alphabet without capital letters: Glimmerset takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>La ligne %1 de %2 contient « %3 », une lettre d&apos;un alphabet sans majuscules : Glimmerset accepte les mots des alphabets à majuscules, comme le latin, le grec et le cyrillique</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an accent that stands on no letter</source>
        <translation>La ligne %1 de %2 contient un accent qui ne porte sur aucune lettre</translation>
    </message>
    <message>
        <source>Find stopped</source>
        <translation>Recherche interrompue</translation>
    </message>
    <message>
        <source>Solve stopped, Found %1 words</source>
        <translation>Résolution interrompue, %1 mots trouvés</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Partie interrompue</translation>
    </message>
    <message>
        <source>Make stopped</source>
        <translation>Création interrompue</translation>
    </message>
    <message>
        <source>Reading stopped</source>
        <translation>Lecture interrompue</translation>
    </message>
    <message>
        <source>Export stopped</source>
        <translation>Export interrompu</translation>
    </message>
    <message>
        <source>Cannot save the settings in %1: %2</source>
        <translation>Impossible d&apos;enregistrer les réglages dans %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the new settings could not be written</source>
        <translation>les nouveaux réglages n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c’est un lien vers rien</translation>
    </message>
    <message>
        <source>the name of its folder is not UTF-8</source>
        <translation>le nom de son dossier n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the counts of rows and columns that begin a grid file</source>
        <translation>%1 s&apos;arrête après la ligne %2, avant les nombres de lignes et de colonnes qui ouvrent un fichier de grille</translation>
    </message>
    <message>
        <source>line 1 of %1 is to hold the grid&apos;s count of rows</source>
        <translation>la ligne 1 de %1 doit contenir le nombre de lignes de la grille</translation>
    </message>
    <message>
        <source>line 2 of %1 is to hold the grid&apos;s count of columns</source>
        <translation>la ligne 2 de %1 doit contenir le nombre de colonnes de la grille</translation>
    </message>
    <message>
        <source>line %1 of %2 gives a count of %3: a grid has at least 1 row and 1 column</source>
        <translation>la ligne %1 de %2 donne le nombre %3 : une grille a au moins 1 ligne et 1 colonne</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the last cells of its %3 by %4 grid</source>
        <translation>%1 s&apos;arrête après la ligne %2, avant les dernières cases de sa grille de %3 sur %4</translation>
    </message>
</context>
<context>
    <name>GridViewAccessible</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>, found: %1</source>
        <translation>, trouvé : %1</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Grille du jeu</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Glimmerset Grid </source>
        <translation>Charger la &amp;grille Glimmerset</translation>
    </message>
    <message>
        <source>L&amp;oad Answer List</source>
        <translation>Charger la liste de &amp;réponses</translation>
    </message>
    <message>
        <source>Load Gli&amp;mmerset</source>
        <translation>&amp;Charger le Glimmerset</translation>
    </message>
    <message>
        <source>&amp;Save Word Grid</source>
        <translation>Enregistrer la grille de &amp;mots</translation>
    </message>
    <message>
        <source>Save &amp;Answer List</source>
        <translation>Enregistrer la &amp;liste de réponses</translation>
    </message>
    <message>
        <source>Save &amp;Glimmerset</source>
        <translation>Enregistrer le Glimmer&amp;set</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Numériser</translation>
    </message>
    <message>
        <source>Load &amp;Grid Scan</source>
        <translation>Charger la grille n&amp;umérisée</translation>
    </message>
    <message>
        <source>Load Answer &amp;Scan</source>
        <translation>Charger les réponses num&amp;érisées</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Con&amp;figuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>Export &amp;Web Page…</source>
        <translation>Exporter en page &amp;Web…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Glimmerset</source>
        <translation>&amp;Glimmerset</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie &amp;manuelle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>Scan Grid</source>
        <translation>&amp;Numériser la grille</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>Answer Font</source>
        <translation>Police des &amp;réponses</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <translation>Police de la &amp;grille</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Grille régu&amp;lière</translation>
    </message>
    <message>
        <source>OCR Software</source>
        <translation>Logiciel &amp;OCR</translation>
    </message>
    <message>
        <source>Locate Files</source>
        <translation>&amp;Trouver les fichiers</translation>
    </message>
    <message>
        <source>Load Last Glimmerset</source>
        <translation>&amp;Charger le dernier Glimmerset</translation>
    </message>
    <message>
        <source>Allowed Errors</source>
        <translation>&amp;Erreurs permises</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>&amp;Maximiser</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ré&amp;ponses</translation>
    </message>
    <message>
        <source>Scan Answers</source>
        <translation>&amp;Numériser les réponses</translation>
    </message>
    <message>
        <source>Search Words Help</source>
        <translation>&amp;Aide sur les mots cachés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Glimmerset Help</source>
        <translation>&amp;Aide de Glimmerset</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Email Marlock</source>
        <translation>&amp;Écrire à Marlock</translation>
    </message>
    <message>
        <source>Visit our Website</source>
        <translation>&amp;Visiter notre site Web</translation>
    </message>
    <message>
        <source>Read Puzzle &amp;Picture…</source>
        <translation>Lire le &amp;puzzle d&apos;une image…</translation>
    </message>
    <message>
        <source>Puzzle &amp;Maker…</source>
        <translation>&amp;Créateur de puzzles…</translation>
    </message>
    <message>
        <source>Print C&amp;hoices…</source>
        <translation>C&amp;hoix d&apos;impression…</translation>
    </message>
    <message>
        <source>&amp;Book…</source>
        <translation>Li&amp;vre…</translation>
    </message>
</context>
<context>
    <name>MakerOptions</name>
    <message>
        <source>Lays the puzzle out in a shape: circle, heart, star, diamond, triangle, cross or tree, or FILE, a picture (its dark part is the shape) or a text of # (inside) and . (outside).</source>
        <translation>Dispose la grille selon une forme : circle, heart, star, diamond, triangle, cross ou tree, ou FICHIER, une image (sa partie sombre est la forme) ou un texte de # (dedans) et de . (dehors).</translation>
    </message>
    <message>
        <source>Hides TEXT in the cells no answer uses: read in order, they spell its letters.</source>
        <translation>Cache TEXTE dans les cases qu&apos;aucune réponse n&apos;occupe : lues dans l&apos;ordre, elles en épellent les lettres.</translation>
    </message>
    <message>
        <source>Never spells the words of this list, as the program&apos;s own list of offensive words is never spelled.</source>
        <translation>N&apos;écrit jamais les mots de cette liste, comme la liste de mots offensants du programme n&apos;est jamais écrite.</translation>
    </message>
    <message>
        <source>keep (the default) places the words as they are; strip takes the accents off their letters first, so CAFÉ is placed and listed as CAFE.</source>
        <translation>keep (par défaut) place les mots tels quels ; strip ôte d&apos;abord les accents de leurs lettres, si bien que CAFÉ est placé et listé comme CAFE.</translation>
    </message>
    <message>
        <source>upper (the default) shows the puzzle in capitals; lower prints, shows and exports its grid and list in small letters, for young readers (the files keep capitals).</source>
        <translation>upper (par défaut) montre la grille en majuscules ; lower imprime, montre et exporte sa grille et sa liste en minuscules, pour les jeunes lecteurs (les fichiers gardent les majuscules).</translation>
    </message>
</context>
<context>
    <name>MakerTexts</name>
    <message>
        <source>%1 is listed more than once: it is placed once</source>
        <translation>%1 figure plusieurs fois dans la liste : il est placé une fois</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it is placed only there, so it is read once</source>
        <translation>%1 se trouve dans %2 : il n&apos;est placé que là, et se lit donc une seule fois</translation>
    </message>
    <message>
        <source>%1 lies more than once inside %2: it can be read in more than one place</source>
        <translation>%1 se trouve plusieurs fois dans %2 : il peut se lire à plus d&apos;un endroit</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it can be read in more than one place</source>
        <translation>%1 se trouve dans %2 : il peut se lire à plus d&apos;un endroit</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 is a word to avoid: it is placed all the same</source>
        <translation>%1 est un mot à éviter : il est placé malgré tout</translation>
    </message>
    <message>
        <source>The bonus word %1 found no place in the grid and is left out</source>
        <translation>Le mot bonus %1 n&apos;a pas trouvé de place dans la grille et est laissé de côté</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; gives no answer</source>
        <translation>ligne %1 : « %2 » ne donne aucune réponse</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as %3</source>
        <translation>ligne %1 : « %2 » est lu comme %3</translation>
    </message>
    <message>
        <source>not placed: %1</source>
        <translation>non placés : %1</translation>
    </message>
    <message>
        <source>The message has %1 letters, but the puzzle leaves only %2 cells free: shorten the message or make the grid larger</source>
        <translation>Le message compte %1 lettres, mais la grille ne laisse que %2 cases libres : raccourcissez le message ou agrandissez la grille</translation>
    </message>
    <message>
        <source>The message could not be hidden without spelling an answer a second time or a word to avoid: change the message or the size of the grid</source>
        <translation>Le message n&apos;a pas pu être caché sans écrire une réponse une seconde fois ou un mot à éviter : changez le message ou la taille de la grille</translation>
    </message>
    <message>
        <source>Some letters could not be chosen without spelling an answer a second time or a word to avoid</source>
        <translation>Certaines lettres n&apos;ont pas pu être choisies sans écrire une réponse une seconde fois ou un mot à éviter</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there; anywhere else it would be read twice, so it is not placed: allow a direction and its opposite (such as right and left), or leave one of the two out</source>
        <translation>%1 se lit à l&apos;envers dans %2, et aucune direction de cette grille ne le lit là ; ailleurs il se lirait deux fois, il n&apos;est donc pas placé : autorisez une direction et son opposée (par exemple droite et gauche), ou retirez l&apos;un des deux</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as one answer with its words joined: %3</source>
        <translation>ligne %1 : « %2 » est lue comme une seule réponse, ses mots joints : %3</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Glimmerset by Marlock-Solutions</source>
        <translation>Glimmerset par Marlock-Solutions</translation>
    </message>
    <message>
        <source>Glimmerset Created </source>
        <translation>Glimmerset créé le </translation>
    </message>
    <message>
        <source>Find every word hidden in the grid</source>
        <translation>Trouve tous les mots cachés</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Every answer ringed in its colour</source>
        <translation>Chaque réponse entourée de sa couleur</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (absent)</translation>
    </message>
    <message>
        <source> (bonus)</source>
        <translation> (bonus)</translation>
    </message>
    <message>
        <source>Hidden message: </source>
        <translation>Message caché : </translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Puzzle %1: %2</source>
        <translation>Grille %1 : %2</translation>
    </message>
    <message>
        <source>1 puzzle with its answers</source>
        <translation>1 grille avec sa solution</translation>
    </message>
    <message>
        <source>%1 puzzles with their answers</source>
        <translation>%1 grilles avec leurs solutions</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture Glimmerset can read</source>
        <translation>%1 n&apos;est pas une image que Glimmerset sait lire</translation>
    </message>
    <message>
        <source>No letter grid found in %1</source>
        <translation>Aucune grille de lettres trouvée dans %1</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 n&apos;a pas de page %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The %1 recognition data of Tesseract is missing: install %2</source>
        <translation>Les données de reconnaissance de Tesseract pour la langue « %1 » manquent : installez %2</translation>
    </message>
    <message>
        <source>%1 is not a language Glimmerset reads (it reads %2)</source>
        <translation>%1 n&apos;est pas une langue que Glimmerset lit (il lit %2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 pixels a side)</source>
        <translation>%1 est trop grand pour être lu (%2 × %3 pixels ; au plus %4 pixels de côté)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 megapixels)</source>
        <translation>%1 est trop grand pour être lu (%2 × %3 pixels ; au plus %4 mégapixels)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 MB; the most is %3 MB)</source>
        <translation>%1 est trop grand pour être lu (%2 Mo ; au plus %3 Mo)</translation>
    </message>
    <message>
        <source>%1 is too small to hold a puzzle</source>
        <translation>%1 est trop petit pour contenir une grille</translation>
    </message>
    <message>
        <source>%1 could not be read within %2 seconds</source>
        <translation>%1 n’a pas pu être lu en %2 secondes</translation>
    </message>
    <message>
        <source>PDF pages cannot be read: %1 could not be started</source>
        <translation>Les pages PDF ne peuvent pas être lues : %1 n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is protected by a password</source>
        <translation>%1 est protégé par un mot de passe</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titre du programme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAllowed</name>
    <message>
        <source>Allowed Errors</source>
        <translation>Erreurs permises</translation>
    </message>
    <message>
        <source>Enter the number of wrongs selections allowed in Game mode </source>
        <translation>Nombre de mauvaises cases permises en mode jeu : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnswersEntry</name>
    <message>
        <source>AnswersEntry</source>
        <translation>Saisie des réponses</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Accept Word</source>
        <translation>&lt;ENTRÉE&gt; pour valider le mot</translation>
    </message>
    <message>
        <source>0 Words</source>
        <translation>0 mot</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TConstructWiz</name>
    <message>
        <source>Choose the method required</source>
        <translation>Choisir la méthode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Choose Auto to have Glimmerset </source>
        <translation>Avec « Auto », Glimmerset </translation>
    </message>
    <message>
        <source>construct a grid to fit your Answerlist.</source>
        <translation>construit une grille adaptée à vos réponses.</translation>
    </message>
    <message>
        <source>Choose Size to enter the dimensions </source>
        <translation>Avec « Taille », vous indiquez les dimensions </translation>
    </message>
    <message>
        <source>of the grid you require.</source>
        <translation>de la grille souhaitée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Glimmerset will Automaticaly Construct </source>
        <translation>Glimmerset construira automatiquement </translation>
    </message>
    <message>
        <source>a Grid which will just fit your longest answer word </source>
        <translation>une grille où votre plus longue réponse tient </translation>
    </message>
    <message>
        <source>in a Horizontal or Verical direction.</source>
        <translation>tout juste à l&apos;horizontale ou à la verticale.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue...</source>
        <translation>Continuer…</translation>
    </message>
    <message>
        <source>Enter the Horizontal and Vertical dimensions </source>
        <translation>Indiquez les dimensions horizontale et verticale </translation>
    </message>
    <message>
        <source>required for your grid.</source>
        <translation>de votre grille.</translation>
    </message>
    <message>
        <source>The minimum sizes are set for you.</source>
        <translation>Les tailles minimales sont déjà réglées.</translation>
    </message>
    <message>
        <source>You will not be able to reduce these sizes.</source>
        <translation>Vous ne pourrez pas les réduire.</translation>
    </message>
    <message>
        <source>Horizontal Size</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical Size</source>
        <translation>Verticale</translation>
    </message>
</context>
<context>
    <name>TDemoForm</name>
    <message>
        <source>The Glimmerset Demos</source>
        <translation>Les démos de Glimmerset</translation>
    </message>
    <message>
        <source>Citys</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>Actress</source>
        <translation>Actrice</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Find capital citys across theworld</source>
        <translation>Trouve des capitales du monde entier</translation>
    </message>
    <message>
        <source>Who is in your family</source>
        <translation>Qui fait partie de ta famille</translation>
    </message>
    <message>
        <source>As easy as it gets</source>
        <translation>On ne fait pas plus simple</translation>
    </message>
    <message>
        <source>Return to Glimmerset</source>
        <translation>Retour à Glimmerset</translation>
    </message>
</context>
<context>
    <name>TGridEdit</name>
    <message>
        <source>Grid Edit</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source>Select the Row you want to Edit</source>
        <translation>Choisissez la ligne à modifier</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Apply Changes</source>
        <translation>&lt;ENTRÉE&gt; pour appliquer</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Cols</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TGridEntryForm</name>
    <message>
        <source>Grid Entry</source>
        <translation>Saisie de la grille</translation>
    </message>
    <message>
        <source>Enter row and Press RETURN</source>
        <translation>Tapez la ligne puis ENTRÉE</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>New Grid</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TKURL2</name>
    <message>
        <source>Put here the Hint for your site link!</source>
        <translation>Indiquez ici l&apos;info-bulle du lien !</translation>
    </message>
</context>
<context>
    <name>TMarlockAboutBox</name>
    <message>
        <source>Written by Marlock</source>
        <translation>Écrit par Marlock</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Tous droits réservés</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TQRForm</name>
    <message>
        <source>No printer is set up on this computer, so the puzzle cannot be printed.
Add a printer in the desktop&apos;s printer settings, or choose File &gt; Printer Setup and select &quot;Print to File (PDF)&quot; to print the page into a PDF file.</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur : la grille ne peut pas être imprimée.
Ajoutez une imprimante dans les réglages d&apos;impression du bureau, ou choisissez Fichier &gt; Configuration de l&apos;imprimante puis « Imprimer dans un fichier (PDF) » pour imprimer la page dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be found, so the puzzle was not printed.
Choose another printer in File &gt; Printer Setup.</source>
        <translation>L&apos;imprimante « %1 » est introuvable : la grille n&apos;a pas été imprimée.
Choisissez une autre imprimante dans Fichier &gt; Configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The puzzle page could not be sent to %1, so nothing was printed.
Check the printer and try again, or choose File &gt; Printer Setup and print to a PDF file.</source>
        <translation>La page n&apos;a pas pu être envoyée à %1 : rien n&apos;a été imprimé.
Vérifiez l&apos;imprimante et réessayez, ou choisissez Fichier &gt; Configuration de l&apos;imprimante pour imprimer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Printing the puzzle page...</source>
        <translation>Impression de la page…</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>l&apos;imprimante « %1 »</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>le fichier « %1 »</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>TWordForm</name>
    <message>
        <source>Glimmerset by MARLOCK</source>
        <translation>Glimmerset par MARLOCK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave Glimmerset</source>
        <translation>Quitter Glimmerset</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Scan for Word</source>
        <translation>Chercher le mot</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Find All Answers</source>
        <translation>Trouver toutes les réponses</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play the  Glimmerset Game</source>
        <translation>Jouer au jeu Glimmerset</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Answers</source>
        <translation>Effacer les réponses</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Démos</translation>
    </message>
    <message>
        <source>Play Demo Game</source>
        <translation>Jouer une démo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Glimmerset Options</source>
        <translation>Options de Glimmerset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Glimmerset Help</source>
        <translation>Aide de Glimmerset</translation>
    </message>
    <message>
        <source>List of Words to Find</source>
        <translation>Liste des mots à trouver</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>The word to find; during a game, the answer to trace</source>
        <translation>Le mot à chercher ; en cours de partie, la réponse à tracer</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Grille du jeu</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or Return presses a letter, Escape stops tracing, H gives a hint</source>
        <translation>Les flèches, Début, Fin, Page préc. et Page suiv. déplacent le curseur ; Espace ou Entrée appuie sur une lettre, Échap interrompt le tracé, H donne un indice</translation>
    </message>
    <message>
        <source>Aquire</source>
        <translation>Numériser</translation>
    </message>
    <message>
        <source>Scan Glimmerset</source>
        <translation>Numériser un Glimmerset</translation>
    </message>
    <message>
        <source>Enter or Edit an Answer List</source>
        <translation>Saisir ou modifier la liste de réponses</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>Edit the existing Grid</source>
        <translation>Modifier la grille actuelle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Enter a New Grid</source>
        <translation>Saisir une nouvelle grille</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Make a Glimmerset Game</source>
        <translation>Créer une grille Glimmerset</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>      Sound effects</source>
        <translation>      Effets sonores</translation>
    </message>
    <message>
        <source>Turn sound effects On or Off</source>
        <translation>Activer ou désactiver les effets sonores</translation>
    </message>
    <message>
        <source>      Show Windows Menu</source>
        <translation>      Afficher le menu</translation>
    </message>
    <message>
        <source>Click to access a wide range of extra functions</source>
        <translation>Cliquez pour accéder à de nombreuses fonctions supplémentaires</translation>
    </message>
    <message>
        <source>      Show Windows Status Bar</source>
        <translation>      Afficher la barre d&apos;état</translation>
    </message>
    <message>
        <source>Display a Windows style status bar</source>
        <translation>Afficher une barre d&apos;état</translation>
    </message>
    <message>
        <source>Return to GlimmerSet</source>
        <translation>Retour à Glimmerset</translation>
    </message>
    <message>
        <source>Browse our website</source>
        <translation>Visiter notre site Web</translation>
    </message>
    <message>
        <source>email Marlock</source>
        <translation>Écrire à Marlock</translation>
    </message>
    <message>
        <source>Copyright © 2026 Marlock</source>
        <translation>Copyright © 2026 Marlock</translation>
    </message>
    <message>
        <source>%1 Version %2  by Marlock</source>
        <translation>%1 version %2  par Marlock</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Locate Sound Files</source>
        <translation>Trouver les fichiers son</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Exporter en page Web</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Pages Web (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Lire le puzzle d&apos;une image</translation>
    </message>
    <message>
        <source>Pictures and PDF files</source>
        <translation>Images et fichiers PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Choose a Shape</source>
        <translation>Choisir une forme</translation>
    </message>
    <message>
        <source>Pictures and shape texts (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;All files (*)</source>
        <translation>Images et textes de forme (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: open the Puzzle Maker again and choose a bigger size</source>
        <translation>Toutes les réponses n&apos;ont pas pu être placées dans la grille. Une grille plus grande peut aider : rouvrez le Créateur de puzzles et choisissez une taille plus grande</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Add Puzzles</source>
        <translation>Ajouter des grilles</translation>
    </message>
    <message>
        <source>Grid files (*.glm);;All files (*)</source>
        <translation>Fichiers de grille (*.glm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Make Book</source>
        <translation>Créer le livre</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Couleur de la police</translation>
    </message>
</context>
<context>
    <name>glimmerset::cli::Cli</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Writes the web page into this file.</source>
        <translation>Écrit la page Web dans ce fichier.</translation>
    </message>
    <message>
        <source>Leaves out where the answers lie and the &quot;Show answers&quot; button.</source>
        <translation>Omet l&apos;emplacement des réponses et le bouton « Show answers ».</translation>
    </message>
    <message>
        <source>Writes puzzle pairs as one web page to play in any browser.</source>
        <translation>Écrit des paires de grille en une page Web à jouer dans n&apos;importe quel navigateur.</translation>
    </message>
    <message>
        <source>export takes at least one puzzle pair (see --help)</source>
        <translation>export attend au moins une paire de grille (voir --help)</translation>
    </message>
    <message>
        <source>export takes --html OUT.html</source>
        <translation>export attend --html SORTIE.html</translation>
    </message>
    <message>
        <source>%1: %2 is not in the grid</source>
        <translation>%1 : %2 n&apos;est pas dans la grille</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Aucune commande indiquée.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire épuisée</translation>
    </message>
    <message>
        <source>A square grid of N by N cells (2 to 40).</source>
        <translation>Une grille carrée de N sur N cases (2 à 40).</translation>
    </message>
    <message>
        <source>The grid&apos;s rows (2 to 40), with --cols.</source>
        <translation>Les lignes de la grille (2 à 40), avec --cols.</translation>
    </message>
    <message>
        <source>Makes K puzzles, NAME-001 to NAME-K.</source>
        <translation>Crée K grilles, NOM-001 à NOM-K.</translation>
    </message>
    <message>
        <source>make takes one word list (see --help)</source>
        <translation>make attend une liste de mots (voir --help)</translation>
    </message>
    <message>
        <source>make needs --out NAME for the pairs it writes</source>
        <translation>make a besoin de --out NOM pour les paires qu&apos;il écrit</translation>
    </message>
    <message>
        <source>give either --size or --rows and --cols, not both</source>
        <translation>indiquez soit --size, soit --rows et --cols, pas les deux</translation>
    </message>
    <message>
        <source>--rows and --cols go together</source>
        <translation>--rows et --cols vont ensemble</translation>
    </message>
    <message>
        <source>The word list %1 holds %2 words: at least %3 are needed to make a puzzle</source>
        <translation>La liste de mots %1 contient %2 mots : il en faut au moins %3 pour créer une grille</translation>
    </message>
    <message>
        <source>Prints the pages on this print queue.</source>
        <translation>Imprime les pages sur cette file d&apos;impression.</translation>
    </message>
    <message>
        <source>Prints the page of each puzzle pair as the window prints it.</source>
        <translation>Imprime la page de chaque paire comme la fenêtre l&apos;imprime.</translation>
    </message>
    <message>
        <source>print takes at least one puzzle pair (see --help)</source>
        <translation>print attend au moins une paire de grille (voir --help)</translation>
    </message>
    <message>
        <source>Reports in JSON.</source>
        <translation>Répond en JSON.</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Grille : %1 lignes, %2 colonnes</translation>
    </message>
    <message>
        <source>Answers found in the grid: %1 of %2</source>
        <translation>Réponses trouvées dans la grille : %1 sur %2</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Absente : %1</translation>
    </message>
    <message>
        <source>Repaired: row %1, column %2: %3 taken for %4 (completes %5)</source>
        <translation>Corrigé : ligne %1, colonne %2 : %3 lu comme %4 (complète %5)</translation>
    </message>
    <message>
        <source>Uncertain: row %1, column %2: %3, runner-up %4</source>
        <translation>Incertain : ligne %1, colonne %2 : %3, sinon %4</translation>
    </message>
    <message>
        <source>A picture (PNG, JPEG, TIFF, BMP, WebP, GIF) or a PDF file.</source>
        <translation>Une image (PNG, JPEG, TIFF, BMP, WebP, GIF) ou un fichier PDF.</translation>
    </message>
    <message>
        <source>The page of a PDF file to read (from 1; the first by default).</source>
        <translation>La page du fichier PDF à lire (à partir de 1 ; la première par défaut).</translation>
    </message>
    <message>
        <source>read takes one picture (see --help)</source>
        <translation>read attend une image (voir --help)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1 %2 holds an empty name: separate the names by single commas</source>
        <translation>%1 %2 contient un nom vide : séparez les noms par des virgules simples</translation>
    </message>
    <message>
        <source>%1 takes one preset, not both %2 and %3</source>
        <translation>%1 prend un seul préréglage, pas à la fois %2 et %3</translation>
    </message>
    <message>
        <source>Unknown direction %1: use right, down-right, down, down-left, left, up-left, up, up-right, or one of the presets easy, medium and hard</source>
        <translation>Direction inconnue %1 : utilisez right, down-right, down, down-left, left, up-left, up, up-right, ou l&apos;un des préréglages easy, medium et hard</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each once), or a grid file followed by its answer file.</source>
        <translation>Paires de grilles : NOM, NOM.glm ou NOM.ans (chacune une fois), ou un fichier de grille suivi de son fichier de réponses.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; warnings and errors still show.</source>
        <translation>N&apos;affiche ni barre de progression ni résumé ; les avertissements et les erreurs s&apos;affichent toujours.</translation>
    </message>
    <message>
        <source>wrote 1 puzzle (%1) into %2</source>
        <translation>1 grille (%1) écrite dans %2</translation>
    </message>
    <message>
        <source>wrote %1 puzzles (%2) into %3</source>
        <translation>%1 grilles (%2) écrites dans %3</translation>
    </message>
    <message>
        <source>Unknown command %1.</source>
        <translation>Commande inconnue %1.</translation>
    </message>
    <message>
        <source>The grid&apos;s columns (2 to 40), with --rows.</source>
        <translation>Les colonnes de la grille (2 à 40), avec --rows.</translation>
    </message>
    <message>
        <source>The first seed: the batch takes one seed a try, in order, so the same seed makes the same puzzles.</source>
        <translation>La première graine : la série prend une graine par essai, dans l&apos;ordre, si bien que la même graine donne les mêmes grilles.</translation>
    </message>
    <message>
        <source>The directions answers may run in: right, down-right, down, down-left, left, up-left, up, up-right, or one preset: easy (right and down), medium (the four forward ones), hard (all eight, the default).</source>
        <translation>Les directions que peuvent suivre les réponses : right, down-right, down, down-left, left, up-left, up, up-right, ou un préréglage : easy (à droite et vers le bas), medium (les quatre vers l&apos;avant), hard (les huit, par défaut).</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans (a .glm or .ans given is taken off).</source>
        <translation>Écrit NOM.glm et NOM.ans (un .glm ou .ans donné est retiré).</translation>
    </message>
    <message>
        <source>Replaces pairs that exist already.</source>
        <translation>Remplace les paires qui existent déjà.</translation>
    </message>
    <message>
        <source>made none of %1 puzzles</source>
        <translation>aucune grille créée sur %1</translation>
    </message>
    <message>
        <source>made 1 puzzle: %1</source>
        <translation>1 grille créée : %1</translation>
    </message>
    <message>
        <source>made %1 puzzles: %2</source>
        <translation>%1 grilles créées : %2</translation>
    </message>
    <message>
        <source>made %1 of %2 puzzles: %3; not made: %4</source>
        <translation>%1 grilles créées sur %2 : %3 ; non créées : %4</translation>
    </message>
    <message>
        <source>%1: not made, as %2; not placed: %3</source>
        <translation>%1 : non créée, car %2 ; non placés : %3</translation>
    </message>
    <message>
        <source>%1: not made: %2 tries (seeds %3 to %4) could not place every answer; not placed: %5</source>
        <translation>%1 : non créée : %2 essais (graines %3 à %4) n&apos;ont pas pu placer toutes les réponses ; non placés : %5</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Making</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>Unknown options %1 (see --help)</source>
        <translation>Options inconnues %1 (voir --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 prend un nombre entier de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>%1 is a word list, not a puzzle pair: name it right after its grid file (GRID.glm %1)</source>
        <translation>%1 est une liste de mots, pas une paire de grilles : nommez-la juste après son fichier de grille (GRILLE.glm %1)</translation>
    </message>
    <message>
        <source>%1 %2 gives the files no name: give one, such as %1 puzzle</source>
        <translation>%1 %2 ne donne pas de nom aux fichiers : donnez-en un, par exemple %1 puzzle</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give a name for the files in it, such as %1 %3</source>
        <translation>%1 %2 désigne un dossier : donnez un nom pour les fichiers qu&apos;il contiendra, par exemple %1 %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The PDF could not be written to standard output</source>
        <translation>Le PDF n&apos;a pas pu être écrit sur la sortie standard</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each printed once), or a grid file followed by its answer file (Citys.glm CityAns.ans).</source>
        <translation>Paires de grilles : NOM, NOM.glm ou NOM.ans (chacune imprimée une fois), ou un fichier de grille suivi de son fichier de réponses (Citys.glm CityAns.ans).</translation>
    </message>
    <message>
        <source>Writes the pages into this PDF file; - writes them to standard output.</source>
        <translation>Écrit les pages dans ce fichier PDF ; - les écrit sur la sortie standard.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; errors still show.</source>
        <translation>N&apos;affiche ni barre de progression ni résumé ; les erreurs s&apos;affichent toujours.</translation>
    </message>
    <message>
        <source>--pdf - writes the PDF to standard output, which is a terminal: send it to a file or a program (&gt; booklet.pdf, | lp)</source>
        <translation>--pdf - écrit le PDF sur la sortie standard, qui est un terminal : envoyez-le vers un fichier ou un programme (&gt; livret.pdf, | lp)</translation>
    </message>
    <message>
        <source>The printer %1 cannot be found: name one of the print system&apos;s queues (lpstat -p lists them)</source>
        <translation>L&apos;imprimante %1 est introuvable : nommez l&apos;une des files d&apos;impression du système (lpstat -p les liste)</translation>
    </message>
    <message>
        <source>Drawing pages</source>
        <translation>Dessin des pages</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>sur la sortie standard</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>on the print queue %1</source>
        <translation>sur la file d&apos;impression %1</translation>
    </message>
    <message>
        <source>printed %1 (%2) on %3 %4</source>
        <translation>%1 (%2) imprimé sur %3 %4</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 grille</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>%1 is longer than a %2 by %3 grid allows</source>
        <translation>%1 est plus long que ne le permet une grille de %2 sur %3</translation>
    </message>
    <message>
        <source>%1 answers are more than a %2 by %3 grid has room for</source>
        <translation>%1 réponses, c&apos;est plus que ce qu&apos;une grille de %2 sur %3 peut contenir</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>The puzzle pair: NAME, NAME.glm or NAME.ans; or a grid file followed by its answer file or word list (.ans, .txt, or - for standard input).</source>
        <translation>La paire de grilles : NOM, NOM.glm ou NOM.ans ; ou un fichier de grille suivi de son fichier de réponses ou de sa liste de mots (.ans, .txt, ou - pour l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>Reports in JSON (see the manual page).</source>
        <translation>Rend compte en JSON (voir la page de manuel).</translation>
    </message>
    <message>
        <source>solve takes one puzzle pair: NAME, or a grid file and its answer file (see --help)</source>
        <translation>solve prend une paire de grilles : NOM, ou un fichier de grille et son fichier de réponses (voir --help)</translation>
    </message>
    <message>
        <source>(row %1, column %2)</source>
        <translation>(ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>%1 to %2, running %3</source>
        <translation>%1 à %2, direction %3</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1 : manquante</translation>
    </message>
    <message>
        <source>%1: found at %2</source>
        <translation>%1 : trouvée en %2</translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation> ; aussi en %1</translation>
    </message>
    <message>
        <source>Makes new puzzles from a word list and saves each as a grid and answer file pair. A puzzle whose answers cannot all be placed is tried again with the following seeds, up to 100 tries; if it still fails nothing is written for it and the exit status is 1.</source>
        <translation>Crée de nouvelles grilles à partir d&apos;une liste de mots et enregistre chacune comme une paire de fichiers de grille et de réponses. Une grille dont toutes les réponses ne peuvent être placées est réessayée avec les graines suivantes, jusqu&apos;à 100 essais ; si elle échoue encore, rien n&apos;est écrit pour elle et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>Hides the words of this list too, without printing them in the list.</source>
        <translation>Cache aussi les mots de cette liste, sans les imprimer dans la liste.</translation>
    </message>
    <message>
        <source>--shape takes circle, heart, star, diamond, triangle, cross, tree or a file, not &quot;%1&quot;</source>
        <translation>--shape prend circle, heart, star, diamond, triangle, cross, tree ou un fichier, pas « %1 »</translation>
    </message>
    <message>
        <source>The paper the pages are laid out on: a4 (the default) or letter.</source>
        <translation>Le papier sur lequel les pages sont mises en page : a4 (par défaut) ou letter.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper prend a4 ou letter, pas « %1 »</translation>
    </message>
    <message>
        <source>--message holds &quot;%1&quot;, a letter of an alphabet without capital letters</source>
        <translation>--message contient « %1 », une lettre d&apos;un alphabet sans majuscules</translation>
    </message>
    <message>
        <source>--message holds an accent that stands on no letter</source>
        <translation>--message contient un accent qui ne porte sur aucune lettre</translation>
    </message>
    <message>
        <source>--message takes a text with letters in it</source>
        <translation>--message prend un texte qui contient des lettres</translation>
    </message>
    <message>
        <source>--accents takes keep or strip, not &quot;%1&quot;</source>
        <translation>--accents prend keep ou strip, pas « %1 »</translation>
    </message>
    <message>
        <source>Reads a puzzle&apos;s grid and word list from a photo, scan, screenshot or PDF page and saves them as a grid and answer file pair. Reports the grid&apos;s size, the answers found in it and every uncertain cell (row and column from 1; the letter taken and the runner-up). Exit status 0 when every answer is found and no cell is uncertain, 1 otherwise.</source>
        <translation>Lit la grille et la liste de mots d&apos;un jeu sur une photo, un scan, une capture d&apos;écran ou une page PDF et les enregistre en paire de fichiers grille et réponses. Indique la taille de la grille, les réponses qui s&apos;y trouvent et chaque case incertaine (ligne et colonne comptées à partir de 1 ; la lettre retenue et la suivante). Code de sortie 0 si toutes les réponses sont trouvées sans case incertaine, 1 sinon.</translation>
    </message>
    <message>
        <source>Solves a puzzle as Solve does and names every place of each answer: its first and last cell (row and column, counted from 1) and the direction it runs in, or reports it missing. Exit status 0 when every answer is present, 1 when some are missing.</source>
        <translation>Résout une grille comme « Résoudre » et nomme chaque emplacement de chaque réponse : sa première et sa dernière case (ligne et colonne, comptées à partir de 1) et la direction qu&apos;elle suit, ou la signale manquante. Code de sortie 0 quand toutes les réponses sont présentes, 1 quand il en manque.</translation>
    </message>
    <message>
        <source>Also writes the picture with every answer found ringed on it (PNG, JPEG, BMP, TIFF or WebP, by the name&apos;s ending).</source>
        <translation>Écrit aussi l&apos;image où chaque réponse trouvée est entourée (PNG, JPEG, BMP, TIFF ou WebP, selon l&apos;extension du nom).</translation>
    </message>
    <message>
        <source>Replaces a pair or picture that exists already.</source>
        <translation>Remplace une paire ou une image qui existe déjà.</translation>
    </message>
    <message>
        <source>--solve needs a picture name ending in .png, .jpg, .bmp, .tif or .webp</source>
        <translation>--solve demande un nom d&apos;image finissant par .png, .jpg, .bmp, .tif ou .webp</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic; the page carries it, so it shows where it is not installed.</source>
        <translation>Compose la grille et la liste dans cette police, par exemple OpenDyslexic ; la page l&apos;emporte avec elle, elle s&apos;affiche donc là où elle n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Shows what the picture libraries (Leptonica, libpng, libtiff, Qt PDF) say on standard error.</source>
        <translation>Affiche sur la sortie d’erreur ce que disent les bibliothèques d’images (Leptonica, libpng, libtiff, Qt PDF).</translation>
    </message>
    <message>
        <source>--case takes upper or lower, not &quot;%1&quot;</source>
        <translation>--case prend upper ou lower, pas « %1 »</translation>
    </message>
    <message>
        <source>%1: a grid of %2 by %3 is too large for 16 mm cells on this paper: its cells are %4 mm</source>
        <translation>%1 : une grille de %2 sur %3 est trop grande pour des cases de 16 mm sur ce papier : ses cases font %4 mm</translation>
    </message>
    <message>
        <source>print takes one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf</source>
        <translation>print attend un seul de --pdf SORTIE.pdf, --printer FILE et --book SORTIE.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --book</source>
        <translation>%1 va avec --book</translation>
    </message>
    <message>
        <source>--keys-per-page takes 4 or 6, not %1</source>
        <translation>--keys-per-page prend 4 ou 6, pas %1</translation>
    </message>
    <message>
        <source>--key takes answers-only or nothing, not %1</source>
        <translation>--key prend answers-only ou rien, pas %1</translation>
    </message>
    <message>
        <source>The typeface %1 is not installed: fc-list : family lists the installed ones (OpenDyslexic comes with the package fonts-opendyslexic)</source>
        <translation>La police %1 n&apos;est pas installée : fc-list : family liste celles qui le sont (OpenDyslexic vient avec le paquet fonts-opendyslexic)</translation>
    </message>
    <message>
        <source>Writes the puzzles as a book into this PDF file (- for standard output): every puzzle page in the order given, then the answer keys at the back, several to a page; page numbers, and a contents page for more than 10 puzzles.</source>
        <translation>Écrit les grilles sous forme de livre dans ce fichier PDF (- pour la sortie standard) : chaque page de grille dans l&apos;ordre donné, puis les solutions à la fin, plusieurs par page ; des numéros de page, et un sommaire au-delà de 10 grilles.</translation>
    </message>
    <message>
        <source>Gives the book a title page with this title.</source>
        <translation>Donne au livre une page de titre avec ce titre.</translation>
    </message>
    <message>
        <source>Sets 4 answer keys on a page of the book (the default) or 6.</source>
        <translation>Place 4 solutions par page du livre (par défaut) ou 6.</translation>
    </message>
    <message>
        <source>Adds each puzzle&apos;s answer key, after all the puzzles. --key answers-only shows only the answers&apos; letters, the filler cells left blank (in a book too).</source>
        <translation>Ajoute la solution de chaque grille, après toutes les grilles. --key answers-only ne montre que les lettres des réponses, les cases de remplissage restent vides (dans un livre aussi).</translation>
    </message>
    <message>
        <source>Large print: the grid in cells of 16 mm or more, filling its page; the list at 14 pt, going on on the next page.</source>
        <translation>Gros caractères : la grille en cases de 16 mm ou plus, remplissant sa page ; la liste en 14 pt, continuée sur la page suivante.</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic.</source>
        <translation>Compose la grille et la liste dans cette police, par exemple OpenDyslexic.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language: %1 (guessed from the word list when not given).</source>
        <translation>La langue de la grille : %1 (devinée d&apos;après la liste de mots si elle n&apos;est pas donnée).</translation>
    </message>
    <message>
        <source>%1 %2 names a puzzle file (.glm, .ans or .hidden) and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 désigne un fichier de grille (.glm, .ans ou .hidden) et l&apos;écraserait : donnez à %1 un fichier à lui, par exemple %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 is a file of a puzzle it is given and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 est un fichier d&apos;une grille donnée et l&apos;écraserait : donnez à %1 un fichier à lui, par exemple %1 %3</translation>
    </message>
    <message>
        <source>Replaces a web page that exists already.</source>
        <translation>Remplace une page web qui existe déjà.</translation>
    </message>
    <message>
        <source>Usage: glimmerset-cli COMMAND [OPTIONS]

Commands:
  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]
       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]
       [--case upper|lower] [--force] [--quiet]
                 make puzzles from a word list, one answer a line (- for standard input), and save them as
                 NAME.glm and NAME.ans
  solve PAIR [--json]
                 solve a puzzle and name every place of every answer
  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]
       [--paper a4|letter] [--force] [--quiet]
                 print puzzle pages, with their answer keys after them (--pdf - writes to standard output)
  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]
       [--font NAME] [--paper a4|letter] [--force] [--quiet]
                 print puzzles as a book: keys at the back, page numbers, a title page and contents
  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]
                 write puzzles as one web page to play in any browser
  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]
                 read a puzzle from a photo, scan, screenshot or PDF page and save it as NAME.glm and NAME.ans
                 (without --out, show what it holds)

A PAIR is NAME, NAME.glm or NAME.ans, or a grid file followed by its answer file (Citys.glm CityAns.ans).
Each command answers --help. Exit status: 0 done, 1 some answers not placed or missing, 2 bad input.
</source>
        <translation>Utilisation : glimmerset-cli COMMANDE [OPTIONS]

Commandes :
  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]
       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]
       [--case upper|lower] [--force] [--quiet]
                 créer des grilles à partir d&apos;une liste de mots, une réponse par ligne (- pour l&apos;entrée standard), et
                 les enregistrer sous NAME.glm et NAME.ans
  solve PAIR [--json]
                 résoudre une grille et nommer chaque emplacement de chaque réponse
  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]
       [--paper a4|letter] [--force] [--quiet]
                 imprimer des pages de grilles, suivies de leurs corrigés (--pdf - écrit sur la sortie standard)
  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]
       [--font NAME] [--paper a4|letter] [--force] [--quiet]
                 imprimer des grilles sous forme de livre : solutions à la fin, numéros de page, page de titre et sommaire
  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]
                 écrire des grilles dans une page web à jouer dans n&apos;importe quel navigateur
  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]
                 lire une grille sur une photo, un scan, une capture d&apos;écran ou une page PDF et l&apos;enregistrer sous
                 NAME.glm et NAME.ans (sans --out, montrer ce qu&apos;elle contient)

Une PAIR est NAME, NAME.glm ou NAME.ans, ou un fichier de grille suivi de son fichier de réponses (Citys.glm CityAns.ans).
Chaque commande répond à --help. Code de sortie : 0 terminé, 1 des réponses non placées ou manquantes, 2 entrée incorrecte.
</translation>
    </message>
    <message>
        <source>A word list (.txt) or answer file (.ans), one answer a line (NEW YORK is hidden as NEWYORK); - reads it from standard input.</source>
        <translation>Une liste de mots (.txt) ou un fichier de réponses (.ans), une réponse par ligne (NEW YORK est caché sous la forme NEWYORK) ; - la lit sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>%1 exists already: give --force to replace it, or another %2</source>
        <translation>%1 existe déjà : indiquez --force pour le remplacer, ou un autre %2</translation>
    </message>
    <message>
        <source>Replaces a PDF file that exists already.</source>
        <translation>Remplace un fichier PDF qui existe déjà.</translation>
    </message>
    <message>
        <source>the answers hold %1 letters, but a %2 by %3 grid has room for %4 even with every cell shared by %5 answers: %6 letters too many</source>
        <translation>les réponses comptent %1 lettres, mais une grille de %2 sur %3 a de la place pour %4 même si chaque case est partagée par %5 réponses : %6 lettres de trop</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there (allow a direction and its opposite, such as --directions right,left, or leave one of the two out)</source>
        <translation>%1 se lit à l&apos;envers dans %2, et aucune direction de cette grille ne le lit là (autorisez une direction et son opposée, par exemple --directions right,left, ou retirez l&apos;un des deux)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste : %1</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans; without it the grid and the list are shown and nothing is written.</source>
        <translation>Écrit NAME.glm et NAME.ans ; sans elle, la grille et la liste sont affichées et rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Pictures cannot be read: %1 could not be started (%2)</source>
        <translation>Les images ne peuvent pas être lues : %1 n’a pas pu être lancé (%2)</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::AnswerLinesModel</name>
    <message>
        <source>found</source>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>not in the grid</source>
        <translation>absente de la grille</translation>
    </message>
    <message>
        <source>in the grid</source>
        <translation>dans la grille</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::HelpWindow</name>
    <message>
        <source>Glimmerset Help</source>
        <translation>Aide de Glimmerset</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureReviewDialog</name>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Lire le puzzle d&apos;une image</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Lecture de l&apos;image…</translation>
    </message>
    <message>
        <source>Letters read (uncertain cells marked; type a letter to correct the selected cell):</source>
        <translation>Lettres lues (cases incertaines marquées ; tapez une lettre pour corriger la case choisie) :</translation>
    </message>
    <message>
        <source>Letters read</source>
        <translation>Lettres lues</translation>
    </message>
    <message>
        <source>Word list read (one answer a line):</source>
        <translation>Liste de mots lue (une réponse par ligne) :</translation>
    </message>
    <message>
        <source>Word list read</source>
        <translation>Liste de mots lue</translation>
    </message>
    <message>
        <source>Uncertain; runner-up %1</source>
        <translation>Incertaine ; autre lecture possible %1</translation>
    </message>
    <message>
        <source>Uncertain</source>
        <translation>Incertaine</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in (or turn the mouse wheel over the picture; drag to move it)</source>
        <translation>Zoom avant (ou tournez la molette sur l&apos;image ; faites-la glisser pour la déplacer)</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Shows the whole picture</source>
        <translation>Affiche l&apos;image entière</translation>
    </message>
    <message>
        <source>Show answers</source>
        <translation>Montrer les réponses</translation>
    </message>
    <message>
        <source>Rings on the picture every answer of the list that the grid holds as it now stands</source>
        <translation>Entoure sur l&apos;image chaque réponse de la liste que la grille contient dans son état actuel</translation>
    </message>
    <message>
        <source>No word list was found in the picture. Type the answers here, one a line:</source>
        <translation>Aucune liste de mots n&apos;a été trouvée dans l&apos;image. Tapez les réponses ici, une par ligne :</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain, runner-up %4</source>
        <translation>Ligne %1, colonne %2 : %3, incertain, deuxième choix %4</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain</source>
        <translation>Ligne %1, colonne %2 : %3, incertain</translation>
    </message>
    <message>
        <source>Puzzle language</source>
        <translation>Langue de la grille</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language; choosing another reads the picture again in it</source>
        <translation>La langue de la grille ; en choisir une autre relit l&apos;image dans cette langue</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Reading the picture again in %1…</source>
        <translation>Nouvelle lecture de l&apos;image en %1…</translation>
    </message>
    <message>
        <source>Read the picture again in %1? The corrections made to the letters and the list are lost.</source>
        <translation>Relire l&apos;image en %1 ? Les corrections apportées aux lettres et à la liste seront perdues.</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureView</name>
    <message>
        <source>Picture read</source>
        <translation>Image lue</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TBookForm</name>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>&amp;Add Puzzles…</source>
        <translation>&amp;Ajouter des grilles…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>no title page when empty</source>
        <translation>vide : pas de page de titre</translation>
    </message>
    <message>
        <source>4 (two by two)</source>
        <translation>4 (deux sur deux)</translation>
    </message>
    <message>
        <source>6 (two by three)</source>
        <translation>6 (deux sur trois)</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Puzzles, in the book&apos;s order:</source>
        <translation>&amp;Grilles, dans l&apos;ordre du livre :</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Keys on a page:</source>
        <translation>&amp;Solutions par page :</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>The answer keys come at the back, every page is numbered, and a book of more than 10 puzzles gets a contents page. Large print, the typeface and the key&apos;s letters are those of File &gt; Print Choices.</source>
        <translation>Les solutions viennent à la fin, chaque page est numérotée, et un livre de plus de 10 grilles reçoit un sommaire. Les gros caractères, la police et les lettres de la solution sont ceux de Fichier &gt; Choix d&apos;impression.</translation>
    </message>
    <message>
        <source>&amp;Make Book…</source>
        <translation>&amp;Créer le livre…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (à l&apos;écran)</translation>
    </message>
    <message>
        <source>The puzzle on screen, as it stands</source>
        <translation>La grille à l&apos;écran, telle qu&apos;elle est</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TMakerForm</name>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down and right</source>
        <translation>Bas et droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Bas et gauche</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Haut et gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Haut et droite</translation>
    </message>
    <message>
        <source>Puzzle Maker</source>
        <translation>Créateur de puzzles</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Answers (%1):</source>
        <translation>Réponses (%1) :</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Easy (right and down)</source>
        <translation>Facile (droite et bas)</translation>
    </message>
    <message>
        <source>Medium (the four forward ones)</source>
        <translation>Moyen (les quatre vers l&apos;avant)</translation>
    </message>
    <message>
        <source>Hard (all eight)</source>
        <translation>Difficile (les huit)</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Au choix</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>&amp;Directions:</source>
        <translation>&amp;Directions :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Sapin</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Depuis un fichier…</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forme :</translation>
    </message>
    <message>
        <source>Hidden message</source>
        <translation>Message caché</translation>
    </message>
    <message>
        <source>spelled by the letters no answer uses</source>
        <translation>formé par les lettres qu&apos;aucune réponse n&apos;utilise</translation>
    </message>
    <message>
        <source>Hidden m&amp;essage:</source>
        <translation>&amp;Message caché :</translation>
    </message>
    <message>
        <source>Bonus words</source>
        <translation>Mots bonus</translation>
    </message>
    <message>
        <source>hidden in the grid, but not listed</source>
        <translation>cachés dans la grille, mais pas listés</translation>
    </message>
    <message>
        <source>&amp;Bonus words:</source>
        <translation>Mots &amp;bonus :</translation>
    </message>
    <message>
        <source>Words to avoid</source>
        <translation>Mots à éviter</translation>
    </message>
    <message>
        <source>never spelled in the grid</source>
        <translation>jamais écrits dans la grille</translation>
    </message>
    <message>
        <source>Avoid the offensive words of the program&apos;s list too</source>
        <translation>Éviter aussi les mots offensants de la liste du programme</translation>
    </message>
    <message>
        <source>Words to a&amp;void:</source>
        <translation>Mots à é&amp;viter :</translation>
    </message>
    <message>
        <source>The same puzzle every time, from &amp;seed</source>
        <translation>La même grille à chaque fois, à partir de la &amp;graine</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bonus words, %1</source>
        <translation>Mots bonus, %1</translation>
    </message>
    <message>
        <source>&amp;Take the accents off the words first (É as E, Ü as U)</source>
        <translation>Ôter d&apos;abord les accen&amp;ts des mots (É en E, Ü en U)</translation>
    </message>
    <message>
        <source>Accents:</source>
        <translation>Accents :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a letter of an alphabet without capital letters: the maker takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>« %1 » est une lettre d&apos;un alphabet sans majuscules : le créateur prend des mots dans des alphabets à majuscules, comme le latin, le grec et le cyrillique</translation>
    </message>
    <message>
        <source>An accent stands on no letter: type it after its letter</source>
        <translation>Un accent ne porte sur aucune lettre : tapez-le après sa lettre</translation>
    </message>
    <message>
        <source>The list holds %1 answers, more than a %2 by %3 grid has room for: load a shorter list</source>
        <translation>La liste compte %1 réponses, plus qu&apos;une grille de %2 sur %3 ne peut en contenir : chargez une liste plus courte</translation>
    </message>
    <message>
        <source>Smal&amp;l letters, for young readers</source>
        <translation>Petites &amp;lettres, pour les jeunes lecteurs</translation>
    </message>
    <message>
        <source>The grid and the list are shown, printed and exported in small letters; the files keep capitals.</source>
        <translation>La grille et la liste sont montrées, imprimées et exportées en minuscules ; les fichiers gardent les majuscules.</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>Lettres :</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TPrintChoicesForm</name>
    <message>
        <source>Print Choices</source>
        <translation>Choix d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Large print: cells of 16 mm or more, the list at 14 pt</source>
        <translation>&amp;Gros caractères : cases de 16 mm ou plus, la liste en 14 pt</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The page&apos;s own faces</source>
        <translation>Les polices de la page</translation>
    </message>
    <message>
        <source>&amp;Every letter, the filler lighter</source>
        <translation>&amp;Toutes les lettres, le remplissage plus clair</translation>
    </message>
    <message>
        <source>&amp;Only the answers&apos; letters, the filler left blank</source>
        <translation>&amp;Seulement les lettres des réponses, le remplissage laissé vide</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>&amp;Typeface:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Solution :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TShapePreview</name>
    <message>
        <source>Shape preview</source>
        <translation>Aperçu de la forme</translation>
    </message>
</context>
</TS>
