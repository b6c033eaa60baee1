<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cli</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>The word list on standard input is too large: Glimmerset reads at most %1 MB</source>
        <translation>La lista de palabras de la entrada estándar es demasiado grande: Glimmerset lee como máximo %1 MB</translation>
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
        <translation>Uso: glimmerset [ARCHIVO.glm]
Buscar, jugar, crear e imprimir sopas de letras.

  ARCHIVO.glm  abrir este archivo de cuadrícula al arrancar, junto con el
               archivo de respuestas del mismo nombre (ARCHIVO.ans) si está al lado
  --help       mostrar esta ayuda y salir
  --version    mostrar la versión y salir

Sin archivo arranca como siempre, con la última sopa de letras si «Cargar el
último Glimmerset» está marcado en el menú Opciones.
</translation>
    </message>
    <message>
        <source>Usage: glimmerset [FILE.glm]
       glimmerset --help | --version
</source>
        <translation>Uso: glimmerset [ARCHIVO.glm]
     glimmerset --help | --version
</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>no hay ninguna pantalla definida (DISPLAY y WAYLAND_DISPLAY están vacías)</translation>
    </message>
    <message>
        <source>Glimmerset cannot show its window: %1.</source>
        <translation>Glimmerset no puede mostrar su ventana: %1.</translation>
    </message>
    <message>
        <source>Glimmerset cannot open %1: it needs a window, and %2.</source>
        <translation>Glimmerset no puede abrir %1: necesita una ventana, y %2.</translation>
    </message>
    <message>
        <source>Start it on the desktop, or use glimmerset-cli to solve, print or export puzzles without a window.</source>
        <translation>Inícielo en el escritorio, o use glimmerset-cli para resolver, imprimir o exportar sopas de letras sin ventana.</translation>
    </message>
    <message>
        <source>the display %1 cannot be reached</source>
        <translation>no se puede acceder a la pantalla %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Spaces are not allowed in answers</source>
        <translation>No se permiten espacios en las respuestas</translation>
    </message>
    <message>
        <source>Answers must contain at least two characters</source>
        <translation>Las respuestas deben tener al menos dos caracteres</translation>
    </message>
    <message>
        <source>You already have that word</source>
        <translation>Ya tiene esa palabra</translation>
    </message>
    <message>
        <source>Maximum 40 Answers Allowed</source>
        <translation>Se permiten 40 respuestas como máximo</translation>
    </message>
    <message>
        <source>%1 Words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1 Answers</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>%1 Rows:  %2 Cols:</source>
        <translation>%1 filas:  %2 columnas:</translation>
    </message>
    <message>
        <source>I think you made a mistake, Not enough Letters %1 required</source>
        <translation>Parece que hay un error: faltan letras, se necesitan %1</translation>
    </message>
    <message>
        <source>I think you made a mistake, Too many Letters, Truncated %1 required</source>
        <translation>Parece que hay un error: sobran letras, se ha recortado, se necesitan %1</translation>
    </message>
    <message>
        <source>Glimmerset is limited to a grid of 40 by 40 Letters</source>
        <translation>Glimmerset admite cuadrículas de hasta 40 por 40 letras</translation>
    </message>
    <message>
        <source>Glimmerset is limited to grids of 20 * 20 letters<byte value="xd"/> No changes made</source>
        <translation>Glimmerset admite aquí cuadrículas de hasta 20 * 20 letras<byte value="xd"/> No se ha cambiado nada</translation>
    </message>
    <message>
        <source>You can only delete the final Row</source>
        <translation>Solo se puede borrar la última fila</translation>
    </message>
    <message>
        <source>You need to enter at least 3 answers before a new game can be constructed</source>
        <translation>Hay que introducir al menos 3 respuestas para construir una sopa de letras nueva</translation>
    </message>
    <message>
        <source>An answer is longer than %1 letters and cannot be placed in a grid. Shorten it before constructing a new game</source>
        <translation>Una respuesta tiene más de %1 letras y no cabe en ninguna cuadrícula. Acórtela antes de construir una sopa de letras nueva</translation>
    </message>
    <message>
        <source> ROWS: %1 COLS: %2</source>
        <translation> FILAS: %1 COLUMNAS: %2</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: press Make again and choose a bigger size</source>
        <translation>No se han podido colocar todas las respuestas en la cuadrícula. Una cuadrícula mayor puede ayudar: pulse de nuevo «Crear» y elija un tamaño más grande</translation>
    </message>
    <message>
        <source>No valid word selected</source>
        <translation>No se ha elegido ninguna palabra válida</translation>
    </message>
    <message>
        <source>Found %1</source>
        <translation>Encontrada: %1</translation>
    </message>
    <message>
        <source>Glimmerset Failed</source>
        <translation>No encontrada</translation>
    </message>
    <message>
        <source>Can&apos;t Solve. Check Answer list and Grid</source>
        <translation>No se puede resolver. Revise la lista de respuestas y la cuadrícula</translation>
    </message>
    <message>
        <source>Found All %1 words</source>
        <translation>Encontradas las %1 palabras</translation>
    </message>
    <message>
        <source>Glimmerset Failed, Found %1 words</source>
        <translation>No se ha resuelto, %1 palabras encontradas</translation>
    </message>
    <message>
        <source>No Answer list present</source>
        <translation>No hay lista de respuestas</translation>
    </message>
    <message>
        <source>No Grid Present</source>
        <translation>No hay cuadrícula</translation>
    </message>
    <message>
        <source>All %1 words are present</source>
        <translation>Las %1 palabras están en la cuadrícula</translation>
    </message>
    <message>
        <source>All Answers are Missing</source>
        <translation>Faltan todas las respuestas</translation>
    </message>
    <message>
        <source>None of the listed answers are present in the Grid</source>
        <translation>Ninguna de las respuestas de la lista está en la cuadrícula</translation>
    </message>
    <message>
        <source>Some Answers are Missing</source>
        <translation>Faltan algunas respuestas</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find</source>
        <translation>Encontradas %1 de %2  Faltan %3</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find  %4 Errors</source>
        <translation>Encontradas %1 de %2  Faltan %3  %4 errores</translation>
    </message>
    <message>
        <source>Press &quot;Play&quot; to start the game</source>
        <translation>Pulse «Jugar» para empezar la partida</translation>
    </message>
    <message>
        <source>You made %1 Errors, GAME OVER</source>
        <translation>Ha cometido %1 errores, FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed </source>
        <translation>Encontrada: %1. Glimmerset completado </translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (1 hint used)</source>
        <translation>Encontrada: %1. Glimmerset completado (1 pista usada)</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (%2 hints used)</source>
        <translation>Encontrada: %1. Glimmerset completado (%2 pistas usadas)</translation>
    </message>
    <message>
        <source>Col %1,Row %2</source>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Game started: %1 answers to find. First: %2</source>
        <translation>Partida empezada: %1 respuestas por encontrar. Primera: %2</translation>
    </message>
    <message>
        <source>Game over after %1 errors</source>
        <translation>Fin de la partida tras %1 errores</translation>
    </message>
    <message>
        <source>Wrong press, %1 of %2 errors allowed</source>
        <translation>Casilla equivocada, %1 de %2 errores permitidos</translation>
    </message>
    <message>
        <source>Found %1. Glimmerset completed: all %2 answers found with %3 errors and %4 hints</source>
        <translation>Encontrada: %1. Glimmerset completado: las %2 respuestas encontradas con %3 errores y %4 pistas</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3. Next: %4</source>
        <translation>Encontrada: %1, %2 de %3. Siguiente: %4</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3</source>
        <translation>Encontrada: %1, %2 de %3</translation>
    </message>
    <message>
        <source>Trace stopped</source>
        <translation>Trazado interrumpido</translation>
    </message>
    <message>
        <source>Hint: %1 starts at row %2, column %3</source>
        <translation>Pista: %1 empieza en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Rows 0  Cols 0:</source>
        <translation>Filas 0  Columnas 0:</translation>
    </message>
    <message>
        <source>Sound Enabled</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound Disabled</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>No sound file present, sound disabled</source>
        <translation>No hay archivo de sonido, sonido desactivado</translation>
    </message>
    <message>
        <source>No Sound device present or other audio error<byte value="xd"/> sounds disabled</source>
        <translation>No hay dispositivo de sonido u otro error de audio<byte value="xd"/> sonido desactivado</translation>
    </message>
    <message>
        <source>No Grid to save</source>
        <translation>No hay cuadrícula que guardar</translation>
    </message>
    <message>
        <source>Unable to load Answer file %1</source>
        <translation>No se puede cargar el archivo de respuestas %1</translation>
    </message>
    <message>
        <source>Unable to load Glimmerset %1</source>
        <translation>No se puede cargar el Glimmerset %1</translation>
    </message>
    <message>
        <source>Glimmerset will load the demonstration Glimmerset
City&apos;s, The glimmerset will then be solved</source>
        <translation>Glimmerset cargará el Glimmerset de demostración
«Ciudades» y luego lo resolverá</translation>
    </message>
    <message>
        <source>Now you can Clear the answers and try to solve it yourself !</source>
        <translation>¡Ahora puede borrar las respuestas e intentar resolverlo usted mismo!</translation>
    </message>
    <message>
        <source>Unable to load Demo Answers</source>
        <translation>No se pueden cargar las respuestas de demostración</translation>
    </message>
    <message>
        <source>Unable to load Demo Glimmerset </source>
        <translation>No se puede cargar el Glimmerset de demostración </translation>
    </message>
    <message>
        <source>Unable to load Demo Answer List %1</source>
        <translation>No se puede cargar la lista de respuestas de demostración %1</translation>
    </message>
    <message>
        <source>Unable to load Demo Grid %1</source>
        <translation>No se puede cargar la cuadrícula de demostración %1</translation>
    </message>
    <message>
        <source>The Glimmerset contains Numeric characters which cannot be
 interpereted. Clich OK to Accept anyway, Abort to Re-Scan</source>
        <translation>El Glimmerset contiene cifras que no se pueden
 interpretar. Aceptar para aceptarlas igualmente, Anular para volver a escanear</translation>
    </message>
    <message>
        <source>The scanned grid is too large: %1 rows by %2 columns</source>
        <translation>La cuadrícula escaneada es demasiado grande: %1 filas por %2 columnas</translation>
    </message>
    <message>
        <source>All about the films of Audrey Hepburn</source>
        <translation>Todo sobre las películas de Audrey Hepburn</translation>
    </message>
    <message>
        <source>The films of Humphrey Bogart</source>
        <translation>Las películas de Humphrey Bogart</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de límites (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se puede crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se puede guardar el dato «%1»</translation>
    </message>
    <message>
        <source>File %1 is too large for a %2: Glimmerset reads at most %3 MB</source>
        <translation>El archivo %1 es demasiado grande para %2: Glimmerset lee como máximo %3 MB</translation>
    </message>
    <message>
        <source>grid file</source>
        <translation>un archivo de cuadrícula</translation>
    </message>
    <message>
        <source>word list</source>
        <translation>una lista de palabras</translation>
    </message>
    <message>
        <source>scanned grid</source>
        <translation>una cuadrícula escaneada</translation>
    </message>
    <message>
        <source>Not enough memory to finish this command</source>
        <translation>No hay memoria suficiente para terminar esta orden</translation>
    </message>
    <message>
        <source>Load Glimmerset</source>
        <translation>Cargar Glimmerset</translation>
    </message>
    <message>
        <source>Save Glimmerset</source>
        <translation>Guardar Glimmerset</translation>
    </message>
    <message>
        <source>Load Answer List</source>
        <translation>Cargar lista de respuestas</translation>
    </message>
    <message>
        <source>Load Answer Scan</source>
        <translation>Cargar respuestas escaneadas</translation>
    </message>
    <message>
        <source>Optical Character Recognition </source>
        <translation>Reconocimiento óptico de caracteres </translation>
    </message>
    <message>
        <source>Glimmerset files</source>
        <translation>Archivos de Glimmerset</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>All Files [*.*]</source>
        <translation>Todos los archivos [*.*]</translation>
    </message>
    <message>
        <source>ASCII [*.txt]</source>
        <translation>Texto [*.txt]</translation>
    </message>
    <message>
        <source>Answer Files [*.ans]</source>
        <translation>Archivos de respuestas [*.ans]</translation>
    </message>
    <message>
        <source>Scanned Grid File [*.txt]</source>
        <translation>Cuadrícula escaneada [*.txt]</translation>
    </message>
    <message>
        <source>OCR Applications [*.exe]</source>
        <translation>Programas OCR [*.exe]</translation>
    </message>
    <message>
        <source>OCR Applications</source>
        <translation>Programas OCR</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds &quot;%3&quot;, a letter of an alphabet without capital letters: Glimmerset takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>La línea %1 de %2 contiene «%3», una letra de un alfabeto sin mayúsculas: Glimmerset acepta palabras de alfabetos con mayúsculas, como el latino, el griego y el cirílico</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an accent that stands on no letter</source>
        <translation>La línea %1 de %2 contiene un acento que no está sobre ninguna letra</translation>
    </message>
    <message>
        <source>Find stopped</source>
        <translation>Búsqueda interrumpida</translation>
    </message>
    <message>
        <source>Solve stopped, Found %1 words</source>
        <translation>Resolución interrumpida, %1 palabras encontradas</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Partida interrumpida</translation>
    </message>
    <message>
        <source>Make stopped</source>
        <translation>Creación interrumpida</translation>
    </message>
    <message>
        <source>Reading stopped</source>
        <translation>Lectura interrumpida</translation>
    </message>
    <message>
        <source>Export stopped</source>
        <translation>Exportación interrumpida</translation>
    </message>
    <message>
        <source>Cannot save the settings in %1: %2</source>
        <translation>No se pueden guardar los ajustes en %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the new settings could not be written</source>
        <translation>no se han podido escribir los ajustes nuevos</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es un enlace a nada</translation>
    </message>
    <message>
        <source>the name of its folder is not UTF-8</source>
        <translation>el nombre de su carpeta no está en UTF-8</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the counts of rows and columns that begin a grid file</source>
        <translation>%1 termina tras la línea %2, antes de los números de filas y columnas con que empieza un archivo de cuadrícula</translation>
    </message>
    <message>
        <source>line 1 of %1 is to hold the grid&apos;s count of rows</source>
        <translation>la línea 1 de %1 debe contener el número de filas de la cuadrícula</translation>
    </message>
    <message>
        <source>line 2 of %1 is to hold the grid&apos;s count of columns</source>
        <translation>la línea 2 de %1 debe contener el número de columnas de la cuadrícula</translation>
    </message>
    <message>
        <source>line %1 of %2 gives a count of %3: a grid has at least 1 row and 1 column</source>
        <translation>la línea %1 de %2 da el número %3: una cuadrícula tiene al menos 1 fila y 1 columna</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the last cells of its %3 by %4 grid</source>
        <translation>%1 termina tras la línea %2, antes de las últimas casillas de su cuadrícula de %3 por %4</translation>
    </message>
</context>
<context>
    <name>GridViewAccessible</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>, found: %1</source>
        <translation>, encontrada: %1</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Cuadrícula del juego</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Glimmerset Grid </source>
        <translation>Cargar &amp;cuadrícula Glimmerset</translation>
    </message>
    <message>
        <source>L&amp;oad Answer List</source>
        <translation>Cargar &amp;lista de respuestas</translation>
    </message>
    <message>
        <source>Load Gli&amp;mmerset</source>
        <translation>Cargar &amp;Glimmerset</translation>
    </message>
    <message>
        <source>&amp;Save Word Grid</source>
        <translation>Guardar cuadrícula de &amp;palabras</translation>
    </message>
    <message>
        <source>Save &amp;Answer List</source>
        <translation>Guardar lista de &amp;respuestas</translation>
    </message>
    <message>
        <source>Save &amp;Glimmerset</source>
        <translation>Guardar Glimmer&amp;set</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Escanear</translation>
    </message>
    <message>
        <source>Load &amp;Grid Scan</source>
        <translation>Cargar cuadrícula escanea&amp;da</translation>
    </message>
    <message>
        <source>Load Answer &amp;Scan</source>
        <translation>Cargar respuestas esca&amp;neadas</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Con&amp;figurar impresora</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>E&amp;xportar PDF…</translation>
    </message>
    <message>
        <source>Export &amp;Web Page…</source>
        <translation>Exportar página &amp;web…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>S&amp;alir</translation>
    </message>
    <message>
        <source>Glimmerset</source>
        <translation>&amp;Glimmerset</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada &amp;manual</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Scan Grid</source>
        <translation>E&amp;scanear cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>&amp;Demostración</translation>
    </message>
    <message>
        <source>Answer Font</source>
        <translation>Fuente de las &amp;respuestas</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <translation>Fuente de la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fon&amp;do</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Cuadrícula r&amp;egular</translation>
    </message>
    <message>
        <source>OCR Software</source>
        <translation>Programa &amp;OCR</translation>
    </message>
    <message>
        <source>Locate Files</source>
        <translation>&amp;Localizar archivos</translation>
    </message>
    <message>
        <source>Load Last Glimmerset</source>
        <translation>Cargar el último &amp;Glimmerset</translation>
    </message>
    <message>
        <source>Allowed Errors</source>
        <translation>Errores &amp;permitidos</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>&amp;Maximizar</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Res&amp;puestas</translation>
    </message>
    <message>
        <source>Scan Answers</source>
        <translation>E&amp;scanear respuestas</translation>
    </message>
    <message>
        <source>Search Words Help</source>
        <translation>&amp;Ayuda de sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Glimmerset Help</source>
        <translation>A&amp;yuda de Glimmerset</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Email Marlock</source>
        <translation>Escribir a &amp;Marlock</translation>
    </message>
    <message>
        <source>Visit our Website</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Read Puzzle &amp;Picture…</source>
        <translation>Leer sopa de le&amp;tras de una imagen…</translation>
    </message>
    <message>
        <source>Puzzle &amp;Maker…</source>
        <translation>&amp;Creador de sopas de letras…</translation>
    </message>
    <message>
        <source>Print C&amp;hoices…</source>
        <translation>&amp;Opciones de impresión…</translation>
    </message>
    <message>
        <source>&amp;Book…</source>
        <translation>Li&amp;bro…</translation>
    </message>
</context>
<context>
    <name>MakerOptions</name>
    <message>
        <source>Lays the puzzle out in a shape: circle, heart, star, diamond, triangle, cross or tree, or FILE, a picture (its dark part is the shape) or a text of # (inside) and . (outside).</source>
        <translation>Dispone la sopa de letras en una forma: circle, heart, star, diamond, triangle, cross o tree, o ARCHIVO, una imagen (su parte oscura es la forma) o un texto de # (dentro) y . (fuera).</translation>
    </message>
    <message>
        <source>Hides TEXT in the cells no answer uses: read in order, they spell its letters.</source>
        <translation>Oculta TEXTO en las casillas que no usa ninguna respuesta: leídas en orden, forman sus letras.</translation>
    </message>
    <message>
        <source>Never spells the words of this list, as the program&apos;s own list of offensive words is never spelled.</source>
        <translation>Nunca forma las palabras de esta lista, igual que nunca forma las de la lista de palabras ofensivas del programa.</translation>
    </message>
    <message>
        <source>keep (the default) places the words as they are; strip takes the accents off their letters first, so CAFÉ is placed and listed as CAFE.</source>
        <translation>keep (por omisión) coloca las palabras tal como son; strip quita antes los acentos de sus letras, de modo que CAFÉ se coloca y se lista como CAFE.</translation>
    </message>
    <message>
        <source>upper (the default) shows the puzzle in capitals; lower prints, shows and exports its grid and list in small letters, for young readers (the files keep capitals).</source>
        <translation>upper (predeterminado) muestra la sopa de letras en mayúsculas; lower imprime, muestra y exporta su cuadrícula y su lista en minúsculas, para lectores jóvenes (los archivos conservan las mayúsculas).</translation>
    </message>
</context>
<context>
    <name>MakerTexts</name>
    <message>
        <source>%1 is listed more than once: it is placed once</source>
        <translation>%1 aparece más de una vez en la lista: se coloca una vez</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it is placed only there, so it is read once</source>
        <translation>%1 está dentro de %2: solo se coloca ahí, así que se lee una vez</translation>
    </message>
    <message>
        <source>%1 lies more than once inside %2: it can be read in more than one place</source>
        <translation>%1 está más de una vez dentro de %2: puede leerse en más de un lugar</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it can be read in more than one place</source>
        <translation>%1 está dentro de %2: puede leerse en más de un lugar</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 is a word to avoid: it is placed all the same</source>
        <translation>%1 es una palabra que evitar: se coloca de todos modos</translation>
    </message>
    <message>
        <source>The bonus word %1 found no place in the grid and is left out</source>
        <translation>La palabra extra %1 no encontró sitio en la cuadrícula y se deja fuera</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; gives no answer</source>
        <translation>línea %1: «%2» no da ninguna respuesta</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as %3</source>
        <translation>línea %1: «%2» se lee como %3</translation>
    </message>
    <message>
        <source>not placed: %1</source>
        <translation>sin colocar: %1</translation>
    </message>
    <message>
        <source>The message has %1 letters, but the puzzle leaves only %2 cells free: shorten the message or make the grid larger</source>
        <translation>El mensaje tiene %1 letras, pero la sopa de letras solo deja %2 casillas libres: acorte el mensaje o agrande la cuadrícula</translation>
    </message>
    <message>
        <source>The message could not be hidden without spelling an answer a second time or a word to avoid: change the message or the size of the grid</source>
        <translation>No se pudo ocultar el mensaje sin formar una respuesta por segunda vez o una palabra que evitar: cambie el mensaje o el tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Some letters could not be chosen without spelling an answer a second time or a word to avoid</source>
        <translation>Algunas letras no se pudieron elegir sin formar una respuesta por segunda vez o una palabra que evitar</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there; anywhere else it would be read twice, so it is not placed: allow a direction and its opposite (such as right and left), or leave one of the two out</source>
        <translation>%1 está al revés dentro de %2, y ninguna dirección de esta sopa de letras lo lee allí; en otro lugar se leería dos veces, así que no se coloca: permita una dirección y su opuesta (como derecha e izquierda), o quite una de las dos</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as one answer with its words joined: %3</source>
        <translation>línea %1: «%2» se lee como una sola respuesta, con sus palabras unidas: %3</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Glimmerset by Marlock-Solutions</source>
        <translation>Glimmerset de Marlock-Solutions</translation>
    </message>
    <message>
        <source>Glimmerset Created </source>
        <translation>Glimmerset creado el </translation>
    </message>
    <message>
        <source>Find every word hidden in the grid</source>
        <translation>Encuentra las palabras escondidas</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Every answer ringed in its colour</source>
        <translation>Cada respuesta rodeada con su color</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (no está)</translation>
    </message>
    <message>
        <source> (bonus)</source>
        <translation> (extra)</translation>
    </message>
    <message>
        <source>Hidden message: </source>
        <translation>Mensaje oculto: </translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Puzzle %1: %2</source>
        <translation>Sopa de letras %1: %2</translation>
    </message>
    <message>
        <source>1 puzzle with its answers</source>
        <translation>1 sopa de letras con su solución</translation>
    </message>
    <message>
        <source>%1 puzzles with their answers</source>
        <translation>%1 sopas de letras con sus soluciones</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture Glimmerset can read</source>
        <translation>%1 no es una imagen que Glimmerset pueda leer</translation>
    </message>
    <message>
        <source>No letter grid found in %1</source>
        <translation>No se ha encontrado ninguna cuadrícula de letras en %1</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 no tiene página %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>The %1 recognition data of Tesseract is missing: install %2</source>
        <translation>Faltan los datos de reconocimiento de Tesseract para %1: instale %2</translation>
    </message>
    <message>
        <source>%1 is not a language Glimmerset reads (it reads %2)</source>
        <translation>%1 no es un idioma que Glimmerset lea (lee %2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>griego</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruso</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 pixels a side)</source>
        <translation>%1 es demasiado grande para leerlo (%2 × %3 píxeles; como máximo %4 píxeles por lado)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 megapixels)</source>
        <translation>%1 es demasiado grande para leerlo (%2 × %3 píxeles; como máximo %4 megapíxeles)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 MB; the most is %3 MB)</source>
        <translation>%1 es demasiado grande para leerlo (%2 MB; como máximo %3 MB)</translation>
    </message>
    <message>
        <source>%1 is too small to hold a puzzle</source>
        <translation>%1 es demasiado pequeño para contener un pasatiempo</translation>
    </message>
    <message>
        <source>%1 could not be read within %2 seconds</source>
        <translation>%1 no se pudo leer en %2 segundos</translation>
    </message>
    <message>
        <source>PDF pages cannot be read: %1 could not be started</source>
        <translation>No se pueden leer páginas PDF: no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is protected by a password</source>
        <translation>%1 está protegido con una contraseña</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAllowed</name>
    <message>
        <source>Allowed Errors</source>
        <translation>Errores permitidos</translation>
    </message>
    <message>
        <source>Enter the number of wrongs selections allowed in Game mode </source>
        <translation>Número de casillas erróneas permitidas en el juego: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAnswersEntry</name>
    <message>
        <source>AnswersEntry</source>
        <translation>Introducir respuestas</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Accept Word</source>
        <translation>&lt;INTRO&gt; para aceptar la palabra</translation>
    </message>
    <message>
        <source>0 Words</source>
        <translation>0 palabras</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TConstructWiz</name>
    <message>
        <source>Choose the method required</source>
        <translation>Elegir el método</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Choose Auto to have Glimmerset </source>
        <translation>Con «Auto», Glimmerset </translation>
    </message>
    <message>
        <source>construct a grid to fit your Answerlist.</source>
        <translation>construye una cuadrícula a la medida de sus respuestas.</translation>
    </message>
    <message>
        <source>Choose Size to enter the dimensions </source>
        <translation>Con «Tamaño» indica las medidas </translation>
    </message>
    <message>
        <source>of the grid you require.</source>
        <translation>de la cuadrícula que desea.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Glimmerset will Automaticaly Construct </source>
        <translation>Glimmerset construirá automáticamente </translation>
    </message>
    <message>
        <source>a Grid which will just fit your longest answer word </source>
        <translation>una cuadrícula en la que su respuesta más larga </translation>
    </message>
    <message>
        <source>in a Horizontal or Verical direction.</source>
        <translation>cabe justo en horizontal o en vertical.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue...</source>
        <translation>Continuar…</translation>
    </message>
    <message>
        <source>Enter the Horizontal and Vertical dimensions </source>
        <translation>Indique las medidas horizontal y vertical </translation>
    </message>
    <message>
        <source>required for your grid.</source>
        <translation>de su cuadrícula.</translation>
    </message>
    <message>
        <source>The minimum sizes are set for you.</source>
        <translation>Los tamaños mínimos ya están puestos.</translation>
    </message>
    <message>
        <source>You will not be able to reduce these sizes.</source>
        <translation>No podrá reducirlos.</translation>
    </message>
    <message>
        <source>Horizontal Size</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical Size</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>TDemoForm</name>
    <message>
        <source>The Glimmerset Demos</source>
        <translation>Las demostraciones de Glimmerset</translation>
    </message>
    <message>
        <source>Citys</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Actress</source>
        <translation>Actriz</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Find capital citys across theworld</source>
        <translation>Encuentra capitales de todo el mundo</translation>
    </message>
    <message>
        <source>Who is in your family</source>
        <translation>Quién está en tu familia</translation>
    </message>
    <message>
        <source>As easy as it gets</source>
        <translation>Más fácil imposible</translation>
    </message>
    <message>
        <source>Return to Glimmerset</source>
        <translation>Volver a Glimmerset</translation>
    </message>
</context>
<context>
    <name>TGridEdit</name>
    <message>
        <source>Grid Edit</source>
        <translation>Editar cuadrícula</translation>
    </message>
    <message>
        <source>Select the Row you want to Edit</source>
        <translation>Elija la fila que quiere editar</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Apply Changes</source>
        <translation>&lt;INTRO&gt; para aplicar los cambios</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Cols</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TGridEntryForm</name>
    <message>
        <source>Grid Entry</source>
        <translation>Introducir cuadrícula</translation>
    </message>
    <message>
        <source>Enter row and Press RETURN</source>
        <translation>Escriba la fila y pulse INTRO</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New Grid</source>
        <translation>Cuadrícula nueva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TKURL2</name>
    <message>
        <source>Put here the Hint for your site link!</source>
        <translation>¡Ponga aquí la sugerencia del enlace!</translation>
    </message>
</context>
<context>
    <name>TMarlockAboutBox</name>
    <message>
        <source>Written by Marlock</source>
        <translation>Escrito por Marlock</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Todos los derechos reservados</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TQRForm</name>
    <message>
        <source>No printer is set up on this computer, so the puzzle cannot be printed.
Add a printer in the desktop&apos;s printer settings, or choose File &gt; Printer Setup and select &quot;Print to File (PDF)&quot; to print the page into a PDF file.</source>
        <translation>No hay ninguna impresora configurada en este equipo, así que no se puede imprimir la sopa de letras.
Añada una impresora en la configuración de impresión del escritorio, o elija Archivo &gt; Configurar impresora y «Imprimir en archivo (PDF)» para imprimir la página en un archivo PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be found, so the puzzle was not printed.
Choose another printer in File &gt; Printer Setup.</source>
        <translation>No se encuentra la impresora «%1», así que no se ha impreso la sopa de letras.
Elija otra impresora en Archivo &gt; Configurar impresora.</translation>
    </message>
    <message>
        <source>The puzzle page could not be sent to %1, so nothing was printed.
Check the printer and try again, or choose File &gt; Printer Setup and print to a PDF file.</source>
        <translation>No se ha podido enviar la página a %1, así que no se ha impreso nada.
Revise la impresora y vuelva a intentarlo, o elija Archivo &gt; Configurar impresora e imprima en un archivo PDF.</translation>
    </message>
    <message>
        <source>Printing the puzzle page...</source>
        <translation>Imprimiendo la página…</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>la impresora «%1»</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>el archivo «%1»</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
</context>
<context>
    <name>TWordForm</name>
    <message>
        <source>Glimmerset by MARLOCK</source>
        <translation>Glimmerset de MARLOCK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave Glimmerset</source>
        <translation>Salir de Glimmerset</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Scan for Word</source>
        <translation>Buscar la palabra</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Find All Answers</source>
        <translation>Encontrar todas las respuestas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play the  Glimmerset Game</source>
        <translation>Jugar a Glimmerset</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Answers</source>
        <translation>Borrar las respuestas</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>Play Demo Game</source>
        <translation>Jugar una demostración</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Glimmerset Options</source>
        <translation>Opciones de Glimmerset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Glimmerset Help</source>
        <translation>Ayuda de Glimmerset</translation>
    </message>
    <message>
        <source>List of Words to Find</source>
        <translation>Lista de palabras por encontrar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>The word to find; during a game, the answer to trace</source>
        <translation>La palabra que se busca; durante la partida, la respuesta que hay que trazar</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Cuadrícula del juego</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or Return presses a letter, Escape stops tracing, H gives a hint</source>
        <translation>Las flechas, Inicio, Fin, Re Pág y Av Pág mueven el cursor; Espacio o Intro pulsan una letra, Esc interrumpe el trazado, H da una pista</translation>
    </message>
    <message>
        <source>Aquire</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Scan Glimmerset</source>
        <translation>Escanear un Glimmerset</translation>
    </message>
    <message>
        <source>Enter or Edit an Answer List</source>
        <translation>Introducir o editar la lista de respuestas</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>Edit the existing Grid</source>
        <translation>Editar la cuadrícula actual</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Enter a New Grid</source>
        <translation>Introducir una cuadrícula nueva</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Make a Glimmerset Game</source>
        <translation>Crear una sopa de letras Glimmerset</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>      Sound effects</source>
        <translation>      Efectos de sonido</translation>
    </message>
    <message>
        <source>Turn sound effects On or Off</source>
        <translation>Activar o desactivar los efectos de sonido</translation>
    </message>
    <message>
        <source>      Show Windows Menu</source>
        <translation>      Mostrar el menú</translation>
    </message>
    <message>
        <source>Click to access a wide range of extra functions</source>
        <translation>Pulse para acceder a muchas funciones más</translation>
    </message>
    <message>
        <source>      Show Windows Status Bar</source>
        <translation>      Mostrar la barra de estado</translation>
    </message>
    <message>
        <source>Display a Windows style status bar</source>
        <translation>Mostrar una barra de estado</translation>
    </message>
    <message>
        <source>Return to GlimmerSet</source>
        <translation>Volver a Glimmerset</translation>
    </message>
    <message>
        <source>Browse our website</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>email Marlock</source>
        <translation>Escribir a Marlock</translation>
    </message>
    <message>
        <source>Copyright © 2026 Marlock</source>
        <translation>Copyright © 2026 Marlock</translation>
    </message>
    <message>
        <source>%1 Version %2  by Marlock</source>
        <translation>%1 versión %2  de Marlock</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Locate Sound Files</source>
        <translation>Localizar los archivos de sonido</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Exportar página web</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Leer sopa de letras de una imagen</translation>
    </message>
    <message>
        <source>Pictures and PDF files</source>
        <translation>Imágenes y archivos PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Choose a Shape</source>
        <translation>Elegir una forma</translation>
    </message>
    <message>
        <source>Pictures and shape texts (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;All files (*)</source>
        <translation>Imágenes y textos de forma (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: open the Puzzle Maker again and choose a bigger size</source>
        <translation>No se han podido colocar todas las respuestas en la cuadrícula. Una cuadrícula mayor puede ayudar: abra de nuevo el Creador de sopas de letras y elija un tamaño más grande</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Add Puzzles</source>
        <translation>Añadir sopas de letras</translation>
    </message>
    <message>
        <source>Grid files (*.glm);;All files (*)</source>
        <translation>Archivos de cuadrícula (*.glm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Make Book</source>
        <translation>Crear libro</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Color de la fuente</translation>
    </message>
</context>
<context>
    <name>glimmerset::cli::Cli</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Writes the web page into this file.</source>
        <translation>Escribe la página web en este archivo.</translation>
    </message>
    <message>
        <source>Leaves out where the answers lie and the &quot;Show answers&quot; button.</source>
        <translation>Omite dónde están las respuestas y el botón «Show answers».</translation>
    </message>
    <message>
        <source>Writes puzzle pairs as one web page to play in any browser.</source>
        <translation>Escribe pares de sopa de letras como una página web para jugar en cualquier navegador.</translation>
    </message>
    <message>
        <source>export takes at least one puzzle pair (see --help)</source>
        <translation>export necesita al menos un par de sopa de letras (vea --help)</translation>
    </message>
    <message>
        <source>export takes --html OUT.html</source>
        <translation>export necesita --html SALIDA.html</translation>
    </message>
    <message>
        <source>%1: %2 is not in the grid</source>
        <translation>%1: %2 no está en la cuadrícula</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>No se ha indicado ninguna orden.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>A square grid of N by N cells (2 to 40).</source>
        <translation>Una cuadrícula cuadrada de N por N casillas (de 2 a 40).</translation>
    </message>
    <message>
        <source>The grid&apos;s rows (2 to 40), with --cols.</source>
        <translation>Las filas de la cuadrícula (de 2 a 40), con --cols.</translation>
    </message>
    <message>
        <source>Makes K puzzles, NAME-001 to NAME-K.</source>
        <translation>Crea K sopas de letras, de NOMBRE-001 a NOMBRE-K.</translation>
    </message>
    <message>
        <source>make takes one word list (see --help)</source>
        <translation>make necesita una lista de palabras (vea --help)</translation>
    </message>
    <message>
        <source>make needs --out NAME for the pairs it writes</source>
        <translation>make necesita --out NOMBRE para los pares que escribe</translation>
    </message>
    <message>
        <source>give either --size or --rows and --cols, not both</source>
        <translation>indique --size o bien --rows y --cols, no ambos</translation>
    </message>
    <message>
        <source>--rows and --cols go together</source>
        <translation>--rows y --cols van juntos</translation>
    </message>
    <message>
        <source>The word list %1 holds %2 words: at least %3 are needed to make a puzzle</source>
        <translation>La lista de palabras %1 tiene %2 palabras: se necesitan al menos %3 para crear una sopa de letras</translation>
    </message>
    <message>
        <source>Prints the pages on this print queue.</source>
        <translation>Imprime las páginas en esta cola de impresión.</translation>
    </message>
    <message>
        <source>Prints the page of each puzzle pair as the window prints it.</source>
        <translation>Imprime la página de cada par como la imprime la ventana.</translation>
    </message>
    <message>
        <source>print takes at least one puzzle pair (see --help)</source>
        <translation>print necesita al menos un par de sopa de letras (vea --help)</translation>
    </message>
    <message>
        <source>Reports in JSON.</source>
        <translation>Informa en JSON.</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Cuadrícula: %1 filas, %2 columnas</translation>
    </message>
    <message>
        <source>Answers found in the grid: %1 of %2</source>
        <translation>Respuestas encontradas en la cuadrícula: %1 de %2</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Falta: %1</translation>
    </message>
    <message>
        <source>Repaired: row %1, column %2: %3 taken for %4 (completes %5)</source>
        <translation>Corregido: fila %1, columna %2: %3 leído como %4 (completa %5)</translation>
    </message>
    <message>
        <source>Uncertain: row %1, column %2: %3, runner-up %4</source>
        <translation>Dudosa: fila %1, columna %2: %3, si no %4</translation>
    </message>
    <message>
        <source>A picture (PNG, JPEG, TIFF, BMP, WebP, GIF) or a PDF file.</source>
        <translation>Una imagen (PNG, JPEG, TIFF, BMP, WebP, GIF) o un archivo PDF.</translation>
    </message>
    <message>
        <source>The page of a PDF file to read (from 1; the first by default).</source>
        <translation>La página del archivo PDF que se lee (desde 1; la primera por omisión).</translation>
    </message>
    <message>
        <source>read takes one picture (see --help)</source>
        <translation>read necesita una imagen (vea --help)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1 %2 holds an empty name: separate the names by single commas</source>
        <translation>%1 %2 contiene un nombre vacío: separe los nombres con comas sencillas</translation>
    </message>
    <message>
        <source>%1 takes one preset, not both %2 and %3</source>
        <translation>%1 admite un solo ajuste predefinido, no %2 y %3 a la vez</translation>
    </message>
    <message>
        <source>Unknown direction %1: use right, down-right, down, down-left, left, up-left, up, up-right, or one of the presets easy, medium and hard</source>
        <translation>Dirección desconocida %1: use right, down-right, down, down-left, left, up-left, up, up-right, o uno de los ajustes predefinidos easy, medium y hard</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each once), or a grid file followed by its answer file.</source>
        <translation>Pares de sopas de letras: NOMBRE, NOMBRE.glm o NOMBRE.ans (cada uno una vez), o un archivo de cuadrícula seguido de su archivo de respuestas.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; warnings and errors still show.</source>
        <translation>No muestra barra de progreso ni resumen; los avisos y los errores se siguen mostrando.</translation>
    </message>
    <message>
        <source>wrote 1 puzzle (%1) into %2</source>
        <translation>1 sopa de letras (%1) escrita en %2</translation>
    </message>
    <message>
        <source>wrote %1 puzzles (%2) into %3</source>
        <translation>%1 sopas de letras (%2) escritas en %3</translation>
    </message>
    <message>
        <source>Unknown command %1.</source>
        <translation>Orden desconocida %1.</translation>
    </message>
    <message>
        <source>The grid&apos;s columns (2 to 40), with --rows.</source>
        <translation>Las columnas de la cuadrícula (2 a 40), con --rows.</translation>
    </message>
    <message>
        <source>The first seed: the batch takes one seed a try, in order, so the same seed makes the same puzzles.</source>
        <translation>La primera semilla: la tanda toma una semilla por intento, en orden, de modo que la misma semilla da las mismas sopas de letras.</translation>
    </message>
    <message>
        <source>The directions answers may run in: right, down-right, down, down-left, left, up-left, up, up-right, or one preset: easy (right and down), medium (the four forward ones), hard (all eight, the default).</source>
        <translation>Las direcciones en que pueden ir las respuestas: right, down-right, down, down-left, left, up-left, up, up-right, o un ajuste predefinido: easy (a la derecha y hacia abajo), medium (las cuatro hacia delante), hard (las ocho, por omisión).</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans (a .glm or .ans given is taken off).</source>
        <translation>Escribe NOMBRE.glm y NOMBRE.ans (un .glm o .ans indicado se quita).</translation>
    </message>
    <message>
        <source>Replaces pairs that exist already.</source>
        <translation>Sustituye los pares que ya existen.</translation>
    </message>
    <message>
        <source>made none of %1 puzzles</source>
        <translation>no se ha creado ninguna de %1 sopas de letras</translation>
    </message>
    <message>
        <source>made 1 puzzle: %1</source>
        <translation>1 sopa de letras creada: %1</translation>
    </message>
    <message>
        <source>made %1 puzzles: %2</source>
        <translation>%1 sopas de letras creadas: %2</translation>
    </message>
    <message>
        <source>made %1 of %2 puzzles: %3; not made: %4</source>
        <translation>%1 de %2 sopas de letras creadas: %3; no creadas: %4</translation>
    </message>
    <message>
        <source>%1: not made, as %2; not placed: %3</source>
        <translation>%1: no creada, porque %2; sin colocar: %3</translation>
    </message>
    <message>
        <source>%1: not made: %2 tries (seeds %3 to %4) could not place every answer; not placed: %5</source>
        <translation>%1: no creada: %2 intentos (semillas %3 a %4) no pudieron colocar todas las respuestas; sin colocar: %5</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>en la entrada estándar</translation>
    </message>
    <message>
        <source>Making</source>
        <translation>Creando</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Opción desconocida %1 (consulte --help)</translation>
    </message>
    <message>
        <source>Unknown options %1 (see --help)</source>
        <translation>Opciones desconocidas %1 (consulte --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 admite un número entero de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>%1 is a word list, not a puzzle pair: name it right after its grid file (GRID.glm %1)</source>
        <translation>%1 es una lista de palabras, no un par de sopa de letras: nómbrela justo después de su archivo de cuadrícula (CUADRICULA.glm %1)</translation>
    </message>
    <message>
        <source>%1 %2 gives the files no name: give one, such as %1 puzzle</source>
        <translation>%1 %2 no da nombre a los archivos: indique uno, como %1 puzzle</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give a name for the files in it, such as %1 %3</source>
        <translation>%1 %2 indica una carpeta: dé un nombre para los archivos que contendrá, como %1 %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The PDF could not be written to standard output</source>
        <translation>No se pudo escribir el PDF en la salida estándar</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each printed once), or a grid file followed by its answer file (Citys.glm CityAns.ans).</source>
        <translation>Pares de sopas de letras: NOMBRE, NOMBRE.glm o NOMBRE.ans (cada uno impreso una vez), o un archivo de cuadrícula seguido de su archivo de respuestas (Citys.glm CityAns.ans).</translation>
    </message>
    <message>
        <source>Writes the pages into this PDF file; - writes them to standard output.</source>
        <translation>Escribe las páginas en este archivo PDF; - las escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; errors still show.</source>
        <translation>No muestra barra de progreso ni resumen; los errores se siguen mostrando.</translation>
    </message>
    <message>
        <source>--pdf - writes the PDF to standard output, which is a terminal: send it to a file or a program (&gt; booklet.pdf, | lp)</source>
        <translation>--pdf - escribe el PDF en la salida estándar, que es un terminal: envíelo a un archivo o a un programa (&gt; cuadernillo.pdf, | lp)</translation>
    </message>
    <message>
        <source>The printer %1 cannot be found: name one of the print system&apos;s queues (lpstat -p lists them)</source>
        <translation>No se encuentra la impresora %1: indique una de las colas del sistema de impresión (lpstat -p las lista)</translation>
    </message>
    <message>
        <source>Drawing pages</source>
        <translation>Dibujando páginas</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>en la salida estándar</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>on the print queue %1</source>
        <translation>en la cola de impresión %1</translation>
    </message>
    <message>
        <source>printed %1 (%2) on %3 %4</source>
        <translation>%1 (%2) impreso en %3 %4</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 sopa de letras</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 sopas de letras</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>%1 is longer than a %2 by %3 grid allows</source>
        <translation>%1 es más larga de lo que permite una cuadrícula de %2 por %3</translation>
    </message>
    <message>
        <source>%1 answers are more than a %2 by %3 grid has room for</source>
        <translation>%1 respuestas son más de las que caben en una cuadrícula de %2 por %3</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>The puzzle pair: NAME, NAME.glm or NAME.ans; or a grid file followed by its answer file or word list (.ans, .txt, or - for standard input).</source>
        <translation>El par de sopa de letras: NOMBRE, NOMBRE.glm o NOMBRE.ans; o un archivo de cuadrícula seguido de su archivo de respuestas o lista de palabras (.ans, .txt, o - para la entrada estándar).</translation>
    </message>
    <message>
        <source>Reports in JSON (see the manual page).</source>
        <translation>Informa en JSON (consulte la página de manual).</translation>
    </message>
    <message>
        <source>solve takes one puzzle pair: NAME, or a grid file and its answer file (see --help)</source>
        <translation>solve admite un par de sopa de letras: NOMBRE, o un archivo de cuadrícula y su archivo de respuestas (consulte --help)</translation>
    </message>
    <message>
        <source>(row %1, column %2)</source>
        <translation>(fila %1, columna %2)</translation>
    </message>
    <message>
        <source>%1 to %2, running %3</source>
        <translation>%1 a %2, dirección %3</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: ausente</translation>
    </message>
    <message>
        <source>%1: found at %2</source>
        <translation>%1: encontrada en %2</translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; también en %1</translation>
    </message>
    <message>
        <source>Makes new puzzles from a word list and saves each as a grid and answer file pair. A puzzle whose answers cannot all be placed is tried again with the following seeds, up to 100 tries; if it still fails nothing is written for it and the exit status is 1.</source>
        <translation>Crea nuevas sopas de letras a partir de una lista de palabras y guarda cada una como un par de archivos de cuadrícula y de respuestas. Una sopa de letras cuyas respuestas no pueden colocarse todas se vuelve a intentar con las semillas siguientes, hasta 100 intentos; si aún falla, no se escribe nada para ella y el estado de salida es 1.</translation>
    </message>
    <message>
        <source>Hides the words of this list too, without printing them in the list.</source>
        <translation>Oculta también las palabras de esta lista, sin imprimirlas en la lista.</translation>
    </message>
    <message>
        <source>--shape takes circle, heart, star, diamond, triangle, cross, tree or a file, not &quot;%1&quot;</source>
        <translation>--shape admite circle, heart, star, diamond, triangle, cross, tree o un archivo, no «%1»</translation>
    </message>
    <message>
        <source>The paper the pages are laid out on: a4 (the default) or letter.</source>
        <translation>El papel en que se componen las páginas: a4 (por omisión) o letter.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper admite a4 o letter, no «%1»</translation>
    </message>
    <message>
        <source>--message holds &quot;%1&quot;, a letter of an alphabet without capital letters</source>
        <translation>--message contiene «%1», una letra de un alfabeto sin mayúsculas</translation>
    </message>
    <message>
        <source>--message holds an accent that stands on no letter</source>
        <translation>--message contiene un acento que no está sobre ninguna letra</translation>
    </message>
    <message>
        <source>--message takes a text with letters in it</source>
        <translation>--message admite un texto que contenga letras</translation>
    </message>
    <message>
        <source>--accents takes keep or strip, not &quot;%1&quot;</source>
        <translation>--accents admite keep o strip, no «%1»</translation>
    </message>
    <message>
        <source>Reads a puzzle&apos;s grid and word list from a photo, scan, screenshot or PDF page and saves them as a grid and answer file pair. Reports the grid&apos;s size, the answers found in it and every uncertain cell (row and column from 1; the letter taken and the runner-up). Exit status 0 when every answer is found and no cell is uncertain, 1 otherwise.</source>
        <translation>Lee la cuadrícula y la lista de palabras de una sopa de letras en una foto, escaneo, captura de pantalla o página PDF y las guarda como par de archivos de cuadrícula y respuestas. Indica el tamaño de la cuadrícula, las respuestas encontradas en ella y cada casilla dudosa (fila y columna contadas desde 1; la letra elegida y la siguiente). Estado de salida 0 si se encuentran todas las respuestas y ninguna casilla es dudosa, 1 si no.</translation>
    </message>
    <message>
        <source>Solves a puzzle as Solve does and names every place of each answer: its first and last cell (row and column, counted from 1) and the direction it runs in, or reports it missing. Exit status 0 when every answer is present, 1 when some are missing.</source>
        <translation>Resuelve una sopa de letras como «Resolver» y nombra cada lugar de cada respuesta: su primera y su última casilla (fila y columna, contadas desde 1) y la dirección en que va, o la da por ausente. Estado de salida 0 cuando están todas las respuestas, 1 cuando falta alguna.</translation>
    </message>
    <message>
        <source>Also writes the picture with every answer found ringed on it (PNG, JPEG, BMP, TIFF or WebP, by the name&apos;s ending).</source>
        <translation>Escribe también la imagen con cada respuesta encontrada rodeada (PNG, JPEG, BMP, TIFF o WebP, según la extensión del nombre).</translation>
    </message>
    <message>
        <source>Replaces a pair or picture that exists already.</source>
        <translation>Sustituye un par o una imagen que ya existe.</translation>
    </message>
    <message>
        <source>--solve needs a picture name ending in .png, .jpg, .bmp, .tif or .webp</source>
        <translation>--solve necesita un nombre de imagen que termine en .png, .jpg, .bmp, .tif o .webp</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic; the page carries it, so it shows where it is not installed.</source>
        <translation>Compone la cuadrícula y la lista con este tipo de letra, por ejemplo OpenDyslexic; la página lo lleva consigo, así que se ve donde no está instalado.</translation>
    </message>
    <message>
        <source>Shows what the picture libraries (Leptonica, libpng, libtiff, Qt PDF) say on standard error.</source>
        <translation>Muestra en la salida de errores lo que dicen las bibliotecas de imágenes (Leptonica, libpng, libtiff, Qt PDF).</translation>
    </message>
    <message>
        <source>--case takes upper or lower, not &quot;%1&quot;</source>
        <translation>--case admite upper o lower, no «%1»</translation>
    </message>
    <message>
        <source>%1: a grid of %2 by %3 is too large for 16 mm cells on this paper: its cells are %4 mm</source>
        <translation>%1: una cuadrícula de %2 por %3 es demasiado grande para celdas de 16 mm en este papel: sus celdas miden %4 mm</translation>
    </message>
    <message>
        <source>print takes one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf</source>
        <translation>print necesita uno de --pdf SALIDA.pdf, --printer COLA y --book SALIDA.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --book</source>
        <translation>%1 va con --book</translation>
    </message>
    <message>
        <source>--keys-per-page takes 4 or 6, not %1</source>
        <translation>--keys-per-page admite 4 o 6, no %1</translation>
    </message>
    <message>
        <source>--key takes answers-only or nothing, not %1</source>
        <translation>--key admite answers-only o nada, no %1</translation>
    </message>
    <message>
        <source>The typeface %1 is not installed: fc-list : family lists the installed ones (OpenDyslexic comes with the package fonts-opendyslexic)</source>
        <translation>El tipo de letra %1 no está instalado: fc-list : family muestra los instalados (OpenDyslexic viene con el paquete fonts-opendyslexic)</translation>
    </message>
    <message>
        <source>Writes the puzzles as a book into this PDF file (- for standard output): every puzzle page in the order given, then the answer keys at the back, several to a page; page numbers, and a contents page for more than 10 puzzles.</source>
        <translation>Escribe las sopas de letras como un libro en este archivo PDF (- para la salida estándar): cada página en el orden dado, luego las soluciones al final, varias por página; números de página y un índice para más de 10 sopas de letras.</translation>
    </message>
    <message>
        <source>Gives the book a title page with this title.</source>
        <translation>Da al libro una portada con este título.</translation>
    </message>
    <message>
        <source>Sets 4 answer keys on a page of the book (the default) or 6.</source>
        <translation>Pone 4 soluciones en cada página del libro (predeterminado) o 6.</translation>
    </message>
    <message>
        <source>Adds each puzzle&apos;s answer key, after all the puzzles. --key answers-only shows only the answers&apos; letters, the filler cells left blank (in a book too).</source>
        <translation>Añade la solución de cada sopa de letras, después de todas ellas. --key answers-only muestra solo las letras de las respuestas y deja en blanco las casillas de relleno (también en un libro).</translation>
    </message>
    <message>
        <source>Large print: the grid in cells of 16 mm or more, filling its page; the list at 14 pt, going on on the next page.</source>
        <translation>Letra grande: la cuadrícula en celdas de 16 mm o más, llenando su página; la lista en 14 pt, que sigue en la página siguiente.</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic.</source>
        <translation>Compone la cuadrícula y la lista con este tipo de letra, por ejemplo OpenDyslexic.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language: %1 (guessed from the word list when not given).</source>
        <translation>El idioma de la sopa de letras: %1 (se adivina a partir de la lista de palabras si no se indica).</translation>
    </message>
    <message>
        <source>%1 %2 names a puzzle file (.glm, .ans or .hidden) and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 nombra un archivo de sopa de letras (.glm, .ans o .hidden) y lo sobrescribiría: dé a %1 un archivo propio, como %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 is a file of a puzzle it is given and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 es un archivo de una sopa de letras dada y lo sobrescribiría: dé a %1 un archivo propio, como %1 %3</translation>
    </message>
    <message>
        <source>Replaces a web page that exists already.</source>
        <translation>Sustituye una página web que ya existe.</translation>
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
        <translation>Uso: glimmerset-cli ORDEN [OPCIONES]

Órdenes:
  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]
       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]
       [--case upper|lower] [--force] [--quiet]
                 crear sopas de letras a partir de una lista de palabras, una respuesta por línea (- para la entrada
                 estándar), y guardarlas como NAME.glm y NAME.ans
  solve PAIR [--json]
                 resolver una sopa de letras y nombrar cada lugar de cada respuesta
  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]
       [--paper a4|letter] [--force] [--quiet]
                 imprimir páginas de sopas de letras, con sus soluciones detrás (--pdf - escribe en la salida estándar)
  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]
       [--font NAME] [--paper a4|letter] [--force] [--quiet]
                 imprimir sopas de letras como un libro: soluciones al final, números de página, portada e índice
  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]
                 escribir sopas de letras en una página web para jugar en cualquier navegador
  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]
                 leer una sopa de letras de una foto, un escaneo, una captura de pantalla o una página PDF y guardarla
                 como NAME.glm y NAME.ans (sin --out, mostrar lo que contiene)

Un PAIR es NAME, NAME.glm o NAME.ans, o un archivo de cuadrícula seguido de su archivo de respuestas (Citys.glm CityAns.ans).
Cada orden responde a --help. Estado de salida: 0 hecho, 1 algunas respuestas sin colocar o ausentes, 2 entrada incorrecta.
</translation>
    </message>
    <message>
        <source>A word list (.txt) or answer file (.ans), one answer a line (NEW YORK is hidden as NEWYORK); - reads it from standard input.</source>
        <translation>Una lista de palabras (.txt) o un archivo de respuestas (.ans), una respuesta por línea (NEW YORK se esconde como NEWYORK); - la lee de la entrada estándar.</translation>
    </message>
    <message>
        <source>%1 exists already: give --force to replace it, or another %2</source>
        <translation>%1 ya existe: indique --force para sustituirlo, u otro %2</translation>
    </message>
    <message>
        <source>Replaces a PDF file that exists already.</source>
        <translation>Sustituye un archivo PDF que ya existe.</translation>
    </message>
    <message>
        <source>the answers hold %1 letters, but a %2 by %3 grid has room for %4 even with every cell shared by %5 answers: %6 letters too many</source>
        <translation>las respuestas tienen %1 letras, pero una cuadrícula de %2 por %3 tiene sitio para %4 aun con cada casilla compartida por %5 respuestas: sobran %6 letras</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there (allow a direction and its opposite, such as --directions right,left, or leave one of the two out)</source>
        <translation>%1 está al revés dentro de %2, y ninguna dirección de esta sopa de letras lo lee allí (permita una dirección y su opuesta, como --directions right,left, o quite una de las dos)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Lista: %1</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans; without it the grid and the list are shown and nothing is written.</source>
        <translation>Escribe NAME.glm y NAME.ans; sin ella se muestran la cuadrícula y la lista y no se escribe nada.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Pictures cannot be read: %1 could not be started (%2)</source>
        <translation>No se pueden leer imágenes: no se pudo iniciar %1 (%2)</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::AnswerLinesModel</name>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>not in the grid</source>
        <translation>no está en la cuadrícula</translation>
    </message>
    <message>
        <source>in the grid</source>
        <translation>en la cuadrícula</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::HelpWindow</name>
    <message>
        <source>Glimmerset Help</source>
        <translation>Ayuda de Glimmerset</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureReviewDialog</name>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Leer sopa de letras de una imagen</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
    <message>
        <source>Letters read (uncertain cells marked; type a letter to correct the selected cell):</source>
        <translation>Letras leídas (casillas dudosas marcadas; escriba una letra para corregir la casilla elegida):</translation>
    </message>
    <message>
        <source>Letters read</source>
        <translation>Letras leídas</translation>
    </message>
    <message>
        <source>Word list read (one answer a line):</source>
        <translation>Lista de palabras leída (una respuesta por línea):</translation>
    </message>
    <message>
        <source>Word list read</source>
        <translation>Lista de palabras leída</translation>
    </message>
    <message>
        <source>Uncertain; runner-up %1</source>
        <translation>Dudosa; segunda lectura %1</translation>
    </message>
    <message>
        <source>Uncertain</source>
        <translation>Dudosa</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in (or turn the mouse wheel over the picture; drag to move it)</source>
        <translation>Acercar (o gire la rueda del ratón sobre la imagen; arrástrela para moverla)</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Imagen entera</translation>
    </message>
    <message>
        <source>Shows the whole picture</source>
        <translation>Muestra la imagen entera</translation>
    </message>
    <message>
        <source>Show answers</source>
        <translation>Mostrar respuestas</translation>
    </message>
    <message>
        <source>Rings on the picture every answer of the list that the grid holds as it now stands</source>
        <translation>Rodea en la imagen cada respuesta de la lista que la cuadrícula contiene tal como está ahora</translation>
    </message>
    <message>
        <source>No word list was found in the picture. Type the answers here, one a line:</source>
        <translation>No se encontró ninguna lista de palabras en la imagen. Escriba aquí las respuestas, una por línea:</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain, runner-up %4</source>
        <translation>Fila %1, columna %2: %3, dudosa, segunda opción %4</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain</source>
        <translation>Fila %1, columna %2: %3, dudosa</translation>
    </message>
    <message>
        <source>Puzzle language</source>
        <translation>Idioma de la sopa de letras</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language; choosing another reads the picture again in it</source>
        <translation>El idioma de la sopa de letras; elegir otro vuelve a leer la imagen en él</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Reading the picture again in %1…</source>
        <translation>Volviendo a leer la imagen en %1…</translation>
    </message>
    <message>
        <source>Read the picture again in %1? The corrections made to the letters and the list are lost.</source>
        <translation>¿Volver a leer la imagen en %1? Se perderán las correcciones hechas en las letras y en la lista.</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureView</name>
    <message>
        <source>Picture read</source>
        <translation>Imagen leída</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TBookForm</name>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Sopas de letras</translation>
    </message>
    <message>
        <source>&amp;Add Puzzles…</source>
        <translation>&amp;Añadir sopas de letras…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>no title page when empty</source>
        <translation>vacío: sin portada</translation>
    </message>
    <message>
        <source>4 (two by two)</source>
        <translation>4 (dos por dos)</translation>
    </message>
    <message>
        <source>6 (two by three)</source>
        <translation>6 (dos por tres)</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>&amp;Puzzles, in the book&apos;s order:</source>
        <translation>&amp;Sopas de letras, en el orden del libro:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Keys on a page:</source>
        <translation>S&amp;oluciones por página:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>The answer keys come at the back, every page is numbered, and a book of more than 10 puzzles gets a contents page. Large print, the typeface and the key&apos;s letters are those of File &gt; Print Choices.</source>
        <translation>Las soluciones van al final, cada página lleva su número y un libro de más de 10 sopas de letras lleva un índice. La letra grande, el tipo de letra y las letras de la solución son los de Archivo &gt; Opciones de impresión.</translation>
    </message>
    <message>
        <source>&amp;Make Book…</source>
        <translation>&amp;Crear libro…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (en pantalla)</translation>
    </message>
    <message>
        <source>The puzzle on screen, as it stands</source>
        <translation>La sopa de letras en pantalla, tal como está</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TMakerForm</name>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down and right</source>
        <translation>Abajo y derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Abajo e izquierda</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Arriba e izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Arriba y derecha</translation>
    </message>
    <message>
        <source>Puzzle Maker</source>
        <translation>Creador de sopas de letras</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Answers (%1):</source>
        <translation>Respuestas (%1):</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Easy (right and down)</source>
        <translation>Fácil (derecha y abajo)</translation>
    </message>
    <message>
        <source>Medium (the four forward ones)</source>
        <translation>Medio (las cuatro hacia delante)</translation>
    </message>
    <message>
        <source>Hard (all eight)</source>
        <translation>Difícil (las ocho)</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegidas</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>&amp;Directions:</source>
        <translation>&amp;Direcciones:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Desde un archivo…</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>F&amp;orma:</translation>
    </message>
    <message>
        <source>Hidden message</source>
        <translation>Mensaje oculto</translation>
    </message>
    <message>
        <source>spelled by the letters no answer uses</source>
        <translation>formado por las letras que no usa ninguna respuesta</translation>
    </message>
    <message>
        <source>Hidden m&amp;essage:</source>
        <translation>&amp;Mensaje oculto:</translation>
    </message>
    <message>
        <source>Bonus words</source>
        <translation>Palabras extra</translation>
    </message>
    <message>
        <source>hidden in the grid, but not listed</source>
        <translation>ocultas en la cuadrícula, pero no listadas</translation>
    </message>
    <message>
        <source>&amp;Bonus words:</source>
        <translation>Palabras e&amp;xtra:</translation>
    </message>
    <message>
        <source>Words to avoid</source>
        <translation>Palabras que evitar</translation>
    </message>
    <message>
        <source>never spelled in the grid</source>
        <translation>nunca formadas en la cuadrícula</translation>
    </message>
    <message>
        <source>Avoid the offensive words of the program&apos;s list too</source>
        <translation>Evitar también las palabras ofensivas de la lista del programa</translation>
    </message>
    <message>
        <source>Words to a&amp;void:</source>
        <translation>Palabras que e&amp;vitar:</translation>
    </message>
    <message>
        <source>The same puzzle every time, from &amp;seed</source>
        <translation>La misma sopa de letras cada vez, a partir de la &amp;semilla</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bonus words, %1</source>
        <translation>Palabras extra, %1</translation>
    </message>
    <message>
        <source>&amp;Take the accents off the words first (É as E, Ü as U)</source>
        <translation>&amp;Quitar antes los acentos de las palabras (É como E, Ü como U)</translation>
    </message>
    <message>
        <source>Accents:</source>
        <translation>Acentos:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a letter of an alphabet without capital letters: the maker takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>«%1» es una letra de un alfabeto sin mayúsculas: el creador admite palabras en alfabetos con mayúsculas, como el latino, el griego y el cirílico</translation>
    </message>
    <message>
        <source>An accent stands on no letter: type it after its letter</source>
        <translation>Un acento no está sobre ninguna letra: escríbalo después de su letra</translation>
    </message>
    <message>
        <source>The list holds %1 answers, more than a %2 by %3 grid has room for: load a shorter list</source>
        <translation>La lista tiene %1 respuestas, más de las que caben en una cuadrícula de %2 por %3: cargue una lista más corta</translation>
    </message>
    <message>
        <source>Smal&amp;l letters, for young readers</source>
        <translation>&amp;Letras minúsculas, para lectores jóvenes</translation>
    </message>
    <message>
        <source>The grid and the list are shown, printed and exported in small letters; the files keep capitals.</source>
        <translation>La cuadrícula y la lista se muestran, imprimen y exportan en minúsculas; los archivos conservan las mayúsculas.</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>Letras:</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TPrintChoicesForm</name>
    <message>
        <source>Print Choices</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>&amp;Large print: cells of 16 mm or more, the list at 14 pt</source>
        <translation>Letra &amp;grande: celdas de 16 mm o más, la lista en 14 pt</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>The page&apos;s own faces</source>
        <translation>Los tipos de letra de la página</translation>
    </message>
    <message>
        <source>&amp;Every letter, the filler lighter</source>
        <translation>&amp;Todas las letras, el relleno más claro</translation>
    </message>
    <message>
        <source>&amp;Only the answers&apos; letters, the filler left blank</source>
        <translation>&amp;Solo las letras de las respuestas, el relleno en blanco</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Typeface:</source>
        <translation>Tipo de &amp;letra:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TShapePreview</name>
    <message>
        <source>Shape preview</source>
        <translation>Vista previa de la forma</translation>
    </message>
</context>
</TS>
