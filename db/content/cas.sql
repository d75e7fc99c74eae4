-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- Castilian Spanish edition of the vek_dalu database: the rows loaded after db/schema.sql into vek_cas.
-- Translated from the English master db/content/eng.sql; rows, keys and values match it one for one.
--
-- Translating: change only the quoted texts, and keep every row, key, number, flag, file name,
-- origin word ('item', 'dw', 'compromis', 'indicador') and section number exactly as they stand.
-- The program finds most rows by their position in key order, so a row left out or added moves
-- every row after it. Widths are limits, not guides: PostgreSQL refuses a longer text.
--
-- Portability: plain INSERT statements that load unchanged with sqlite3 and psql. Texts are UTF-8;
-- an apostrophe is written twice (''). Line breaks inside a text are plain line breaks in the
-- file: the sqlite3 command line drops a carriage return before a line feed, and no function that
-- makes one exists on both engines, so multi-line texts are stored with LF alone.
--
-- Start values: answers, commitment values and not-applicable marks 0, notes empty, no
-- attachments, an empty company record and no indicator values.

BEGIN;

-- Interface texts. The k-th row in key order is literal k; the key is the index itself. At most
-- 60 characters each. Texts that stand after two blanks (list headers 14, 15, 16, 31 and the
-- score band 16) are written without them. Literal 14 labels a vector name and also heads the list
-- of a vector's commitments, so it is the plain word for vector. Rows marked "(not used)" are read
-- by no window but hold their place. Rows 52, 86 to 90 and 98 to 100 are messages of our own
-- (see db/README.md).
INSERT INTO t_literals (id_literal, l_cat) VALUES (1, 'Autoevaluación de responsabilidad social'); -- program title (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (2, 'Evaluación'); -- evaluation frame caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (3, 'Información'); -- information pages caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (4, 'Introducción'); -- introduction page title and button
INSERT INTO t_literals (id_literal, l_cat) VALUES (5, '¿Qué es?'); -- page: what social responsibility is
INSERT INTO t_literals (id_literal, l_cat) VALUES (6, 'Términos'); -- page: glossary
INSERT INTO t_literals (id_literal, l_cat) VALUES (7, 'Metodología'); -- page: methodology
INSERT INTO t_literals (id_literal, l_cat) VALUES (8, 'Medida'); -- page: how it is measured (title and button)
INSERT INTO t_literals (id_literal, l_cat) VALUES (9, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (10, 'Ítems'); -- evaluation items button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (11, 'Ambiental'); -- name of vector 2
INSERT INTO t_literals (id_literal, l_cat) VALUES (12, 'Social'); -- name of vector 3
INSERT INTO t_literals (id_literal, l_cat) VALUES (13, 'Económico'); -- name of vector 1
INSERT INTO t_literals (id_literal, l_cat) VALUES (14, 'Vector'); -- vector label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (15, 'Pregunta'); -- question label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (16, 'Valor'); -- answer or commitment value, 0 to 3; header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (17, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (18, 'Descripción'); -- description label
INSERT INTO t_literals (id_literal, l_cat) VALUES (19, 'Notas'); -- notes label; also labels the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (20, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (21, 'Compromiso'); -- commitment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (22, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (23, 'Buenas prácticas'); -- label of the good practices of a commitment
INSERT INTO t_literals (id_literal, l_cat) VALUES (24, 'Notas del indicador'); -- notes dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (25, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (26, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (27, 'Fecha'); -- date label; first header of the report value tables
INSERT INTO t_literals (id_literal, l_cat) VALUES (28, 'Introducción'); -- evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (29, 'Cuestionario'); -- questionnaire button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (30, 'Compromisos'); -- commitments button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (31, 'No aplicable'); -- not-applicable label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (32, 'Indicador'); -- indicator name label in the value dialog
INSERT INTO t_literals (id_literal, l_cat) VALUES (33, 'Economía social'); -- social-economy reference flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (34, 'GRI'); -- GRI code flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (35, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (36, 'Indicador'); -- indicator name label in the indicator detail
INSERT INTO t_literals (id_literal, l_cat) VALUES (37, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (38, 'Valor del indicador'); -- value dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (39, 'Informes'); -- reports button and report window titles
INSERT INTO t_literals (id_literal, l_cat) VALUES (40, 'Nombre'); -- company field: name
INSERT INTO t_literals (id_literal, l_cat) VALUES (41, 'Dirección'); -- company field: address
INSERT INTO t_literals (id_literal, l_cat) VALUES (42, 'Localidad'); -- company field: town
INSERT INTO t_literals (id_literal, l_cat) VALUES (43, 'Naturaleza de la empresa'); -- company field: nature of the enterprise
INSERT INTO t_literals (id_literal, l_cat) VALUES (44, 'Forma jurídica'); -- company field: legal form
INSERT INTO t_literals (id_literal, l_cat) VALUES (45, 'Número de trabajadores'); -- company field: number of workers
INSERT INTO t_literals (id_literal, l_cat) VALUES (46, 'Teléfono'); -- company field: telephone
INSERT INTO t_literals (id_literal, l_cat) VALUES (47, 'Fax'); -- company field: fax
INSERT INTO t_literals (id_literal, l_cat) VALUES (48, 'Correo electrónico'); -- company field: e-mail
INSERT INTO t_literals (id_literal, l_cat) VALUES (49, 'Web'); -- company field: web
INSERT INTO t_literals (id_literal, l_cat) VALUES (50, 'Ítem'); -- item label
INSERT INTO t_literals (id_literal, l_cat) VALUES (51, 'Adjunto'); -- attachment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (52, 'No se ha podido leer este documento; no se sobrescribirá.'); -- message: unreadable document kept
INSERT INTO t_literals (id_literal, l_cat) VALUES (53, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (54, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (55, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (56, 'Cómo se mide'); -- heading of the measurement page
INSERT INTO t_literals (id_literal, l_cat) VALUES (57, 'La evaluación, paso a paso'); -- heading of the evaluation introduction
INSERT INTO t_literals (id_literal, l_cat) VALUES (58, 'Verde'); -- traffic light: green (stored 2)
INSERT INTO t_literals (id_literal, l_cat) VALUES (59, 'Ámbar'); -- traffic light: amber (stored 1)
INSERT INTO t_literals (id_literal, l_cat) VALUES (60, 'Rojo'); -- traffic light: red (stored 0)
INSERT INTO t_literals (id_literal, l_cat) VALUES (61, 'Resumen del compromiso e indicadores'); -- tooltip: open the commitment summary
INSERT INTO t_literals (id_literal, l_cat) VALUES (62, 'Volver y conservar los cambios'); -- tooltip: back button (saves where there is something to save)
INSERT INTO t_literals (id_literal, l_cat) VALUES (63, 'Cancelar: salir sin guardar'); -- tooltip: cancel button
INSERT INTO t_literals (id_literal, l_cat) VALUES (64, 'Añadir un valor nuevo'); -- tooltip: new value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (65, 'Elegir un archivo para adjuntar'); -- tooltip: attach button
INSERT INTO t_literals (id_literal, l_cat) VALUES (66, 'Abrir el archivo adjunto'); -- tooltip: open attachment button
INSERT INTO t_literals (id_literal, l_cat) VALUES (67, 'Borrar este valor'); -- tooltip: delete value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (68, 'Guardar el documento'); -- tooltip: save the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (69, 'Índice'); -- heading of the report contents table
INSERT INTO t_literals (id_literal, l_cat) VALUES (70, 'Cómo funciona la evaluación'); -- tooltip: evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (71, 'Los ítems de la memoria'); -- tooltip: items button
INSERT INTO t_literals (id_literal, l_cat) VALUES (72, 'Responder el cuestionario'); -- tooltip: questionnaire button
INSERT INTO t_literals (id_literal, l_cat) VALUES (73, 'Puntuar los compromisos de cada vector'); -- tooltip: commitments button
INSERT INTO t_literals (id_literal, l_cat) VALUES (74, 'Memoria completa'); -- tooltip of the reports button; full report button and heading
INSERT INTO t_literals (id_literal, l_cat) VALUES (75, 'Accesibilidad'); -- menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (76, 'Ayuda'); -- tooltip of the help buttons; help menu
INSERT INTO t_literals (id_literal, l_cat) VALUES (77, 'Alto contraste'); -- menu item and option
INSERT INTO t_literals (id_literal, l_cat) VALUES (78, 'Créditos'); -- about menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (79, 'Criterios de accesibilidad'); -- menu item and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (80, 'Valor no guardado'); -- title: zero first value of a percentage indicator
INSERT INTO t_literals (id_literal, l_cat) VALUES (81, 'El primer valor no puede ser 0; los demás son partes de él.'); -- text of that message
INSERT INTO t_literals (id_literal, l_cat) VALUES (82, 'Salir del programa'); -- tooltip: exit button
INSERT INTO t_literals (id_literal, l_cat) VALUES (83, 'Estado'); -- report: traffic-light state line
INSERT INTO t_literals (id_literal, l_cat) VALUES (84, 'Informe del cuestionario'); -- questionnaire report button and title
INSERT INTO t_literals (id_literal, l_cat) VALUES (85, 'Respuesta'); -- questionnaire report: answer line
INSERT INTO t_literals (id_literal, l_cat) VALUES (86, 'No se ha guardado'); -- message title: a save failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (87, 'No se han podido guardar los cambios. La base de datos dice:'); -- message text: a save failed (error text follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (88, 'El registro ha cambiado o ya no existe; no se ha guardado.'); -- message: the row shown changed or is gone
INSERT INTO t_literals (id_literal, l_cat) VALUES (89, 'El archivo adjunto no existe.'); -- message: missing attachment
INSERT INTO t_literals (id_literal, l_cat) VALUES (90, 'El programa no se ha podido reiniciar. Volved a iniciarlo.'); -- message: restart failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (91, 'Idioma'); -- language menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (92, 'Este indicador no se aplica a la cooperativa.'); -- report: indicator not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (93, 'Este compromiso no se aplica a la cooperativa.'); -- report: commitment not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (94, 'Para cooperativas: económica, ambiental y social'); -- program subtitle (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (95, 'Con el apoyo de'); -- about window: first logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (96, 'En colaboración con'); -- about window: second logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (97, 'Desarrollado por'); -- about window: maker
INSERT INTO t_literals (id_literal, l_cat) VALUES (98, 'No se ha podido escribir o abrir el informe.'); -- message: report document failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (99, 'Adjunto que no se ha podido insertar:'); -- report line before an attachment name
INSERT INTO t_literals (id_literal, l_cat) VALUES (100, 'La ruta es demasiado larga para el campo; no se ha cambiado.'); -- message: chosen path too long
INSERT INTO t_literals (id_literal, l_cat) VALUES (101, 'El documento no se ha leído entero: solo se puede leer.'); -- message: a document not read whole opens read-only
INSERT INTO t_literals (id_literal, l_cat) VALUES (102, 'No se ha podido guardar el idioma elegido:'); -- message: the language chosen was not stored; the reason follows
INSERT INTO t_literals (id_literal, l_cat) VALUES (103, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (104, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (105, 'La fecha no es válida; escríbala como dd/mm/aaaa.'); -- message: a typed date is no real date, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (106, 'Elija primero un color del semáforo.'); -- message: a traffic light saved with no colour chosen
INSERT INTO t_literals (id_literal, l_cat) VALUES (107, 'No quedan claves para un valor nuevo; no se ha guardado.'); -- message: the value keys are used up, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (108, 'No se han podido leer los datos.'); -- message: a window's opening read failed (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (109, 'Se ha perdido la conexión y no se ha podido restablecer.'); -- message line: the connection to the database was lost and could not be made again
INSERT INTO t_literals (id_literal, l_cat) VALUES (110, 'Conexión perdida'); -- message title: the connection was lost during a save
INSERT INTO t_literals (id_literal, l_cat) VALUES (111, 'Se perdió la conexión al guardar, pero se ha guardado.'); -- message: the connection was lost at a save's commit, and the changes are stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (112, 'Se perdió la conexión al guardar; no se ha guardado nada.'); -- message: the connection was lost at a save's commit, and nothing is stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (113, 'Parte de este documento no se puede mostrar y se conserva.'); -- message: the item document holds content the page cannot show; it stays in the file
INSERT INTO t_literals (id_literal, l_cat) VALUES (114, 'Guardar quita del archivo lo que no se muestra. ¿Guardar?'); -- question: a save would write the item document without the content it cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (115, 'Un texto es demasiado largo para su campo; acórtelo.'); -- message: an edited text is longer than its field allows, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (116, 'Guardar sin ello'); -- answer: save the document without that content
INSERT INTO t_literals (id_literal, l_cat) VALUES (117, 'Dejar el archivo como está'); -- answer: write nothing, keep the file as it is
INSERT INTO t_literals (id_literal, l_cat) VALUES (118, 'Contenido no mostrado'); -- title of the note and question about content the item page cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (119, 'No hay ningún programa registrado para abrir este archivo:'); -- message: no program is registered for the file (the path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (120, 'No se ha podido iniciar el programa de este archivo:'); -- message: the file's program could not start (path and reason follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (121, 'El informe se ha guardado, pero no se ha podido abrir:'); -- message: the report was written but not opened (its path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (122, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (123, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (124, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (125, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (126, 'Guardado en parte'); -- message title: only part of an item save was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (127, 'El documento se ha guardado.'); -- item save: the document file was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (128, 'El documento no se ha guardado.'); -- item save: the document file was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (129, 'El adjunto se ha guardado.'); -- item save: the attachment field was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (130, 'El adjunto no se ha guardado.'); -- item save: the attachment field was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (131, 'No se ha podido escribir el archivo del documento:'); -- heading of the file error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (132, 'La base de datos dice:'); -- heading of the database error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (133, 'Este valor no es un número; no se ha guardado nada:'); -- message: a value field's text is no number, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (134, 'Número demasiado grande o pequeño; no se ha guardado nada:'); -- message: a value field's number is beyond a double's range, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (135, 'Escriba los números como 1.280.000,5 o -2,5e3.'); -- line under message 133: the edition's number form
INSERT INTO t_literals (id_literal, l_cat) VALUES (136, 'No se ha podido leer el indicador; no se ha guardado nada.'); -- message: the value dialog's indicator could not be read, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (137, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (138, 'Cambios sin guardar'); -- message title: a window being left holds unsaved edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (139, 'Esta ventana tiene cambios sin guardar. ¿Quiere guardarlos?'); -- question: the window holds unsaved edits; save them before leaving?
INSERT INTO t_literals (id_literal, l_cat) VALUES (140, 'Guardar'); -- answer to the unsaved-edits question: save, then leave
INSERT INTO t_literals (id_literal, l_cat) VALUES (141, 'Descartar'); -- answer to the unsaved-edits question: leave without the edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (142, 'Seguir editando'); -- answer to the unsaved-edits question: stay in the window
INSERT INTO t_literals (id_literal, l_cat) VALUES (143, 'No leído'); -- message title: a window's opening read failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (144, 'No se pudo leer este registro; no se guardará nada en él.'); -- message: the opening read failed, nothing will be stored over the record (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (145, 'El registro no se ha leído, así que no se ha guardado nada.'); -- message: a save of a window whose opening read failed stored nothing
INSERT INTO t_literals (id_literal, l_cat) VALUES (146, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (147, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (148, 'Documento del ítem que no se ha podido insertar:'); -- report line before the name of an item document that could not be inserted
INSERT INTO t_literals (id_literal, l_cat) VALUES (149, '(no se utiliza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (150, '(no se utiliza)'); -- spare

-- Settings. The second row in key order is the high-contrast flag: '0' normal colours, '1' high
-- contrast. The program reads no other row.
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (1, 'Versión de este contenido', '1');
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'Alto contraste: 1 activado, 0 desactivado', '0');

-- Long texts, by position in key order: 1 the introduction of the report screen (its box has no
-- scroll bar: keep it to about 300 characters), 2 the explanation shown by the high-contrast window,
-- 3 the accessibility criteria. The keys sort in that order.
INSERT INTO t_textes (id_textes, textes) VALUES ('01_report', 'La memoria completa reúne en un solo documento los ítems, los datos de la empresa, los compromisos y los indicadores con sus gráficos, y se abre en vuestro procesador de textos. El informe del cuestionario contiene las respuestas y el gráfico de radar. Leed ambos antes de compartirlos.');
INSERT INTO t_textes (id_textes, textes) VALUES ('02_high_contrast', 'El alto contraste muestra las pantallas en blanco y negro, con botones sencillos y sin imágenes de fondo, para las personas que distinguen mal el contraste bajo o que trabajan con mucha luz.
El programa vuelve a iniciarse para aplicar el cambio. La opción se guarda para esta edición lingüística.');
INSERT INTO t_textes (id_textes, textes) VALUES ('03_accessibility', 'Cómo puede usar este programa todo el mundo
1. Cada botón tiene un texto emergente que dice qué hace, y los lectores de pantalla lo leen como su nombre.
2. Todos los textos de las pantallas proceden de los textos propios de la edición, de modo que cada edición se lee en un solo idioma.
3. El alto contraste sustituye los colores de todas las pantallas por el blanco y el negro.
4. En alto contraste, las imágenes de los botones de sección se sustituyen por otras sencillas.
5. Las ventanas pueden usarse solo con el teclado: la tecla de tabulación pasa de un control a otro en un orden fijo.
6. El botón de ayuda de cada ventana abre la ayuda de esta edición.
7. Los gráficos llevan título, nombres de ejes y nombres de series, y sus valores también figuran en las cuadrículas.
8. Los semáforos se nombran verde, ámbar y rojo en la ventana de valores y en la memoria; no se indican solo con el color.
9. Una marca de no aplicable es siempre una casilla marcada, además de un color.
10. Las fechas se escriben como día, mes y año.
11. Los textos largos se desplazan dentro de sus cuadros en lugar de cortarse.
12. La memoria usa títulos numerados y un índice, para que quien la lea pueda recorrerla con facilidad.');

-- The assessed enterprise: one row, filled in by the user in the company form.
INSERT INTO t_empresa (codigo, nom, direccio, localitat, naturalesa, forma_juridica, numero_treballadors, telefon, fax, mail, web)
VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Vector names, shown beside an indicator.
INSERT INTO t_vectors (id_vector, des_cat) VALUES (1, 'Económico');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (2, 'Ambiental');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (3, 'Social');

-- Evaluation items, listed by position (position = key). arxiu is the item's document in
-- docs/<language>/ (the same file name in every edition), shown when arxiu_sn is 1; the attachment
-- field is shown when adjunt_sn is 1. Item 5 opens the company form and titles the report's company
-- block. Positions 17, 18 and 19 offer the GRI table, the social-economy table and the verification
-- checklist in their attachment field until the user attaches a file: 17 does so when adjunt is
-- NULL, 18 and 19 only when it is not NULL, so those two start with ''. Only nom and descripcio
-- are translated.
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (1, 'Carta de presentación', 'Una carta breve del consejo rector que presenta la memoria, firmada en nombre de todas las personas socias. Adjuntad la carta firmada si la tenéis en papel.', 'presentacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (2, 'Sobre esta memoria', 'El periodo que abarca la memoria, quién la ha preparado y cómo, y qué partes de la cooperativa incluye.', 'abast_memoria.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (3, 'Historia y actividad de la cooperativa', 'Cómo y cuándo empezó la cooperativa, qué hace, dónde trabaja y los hechos principales del año.', 'historia_activitat.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (4, 'Misión, visión y valores', 'Por qué existe la cooperativa, dónde quiere estar dentro de unos años y los valores que guían sus decisiones. Podéis adjuntar los estatutos o la declaración de valores.', 'missio_valors.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (5, 'Datos de la empresa', 'El nombre, la dirección, la forma jurídica, el número de trabajadores y los datos de contacto de la cooperativa. Se introducen en un formulario propio.', NULL, 0, NULL, 0, 'w_empresa', 1);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (6, 'Gobierno y participación democrática', 'Cómo se toman las decisiones: la asamblea general, el consejo rector, las comisiones, y cómo participan las personas socias. Podéis adjuntar el organigrama.', 'govern_participacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (7, 'Personas socias y trabajadoras', 'Las personas que forman la cooperativa: personas socias y trabajadoras, sus condiciones de trabajo, la formación y la igualdad.', 'persones.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (8, 'Grupos de interés y diálogo', 'Los colectivos a los que la cooperativa afecta o de los que depende, qué espera cada uno y cómo la cooperativa los escucha y les responde. Podéis adjuntar el mapa de grupos de interés.', 'grups_interes.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (9, 'Vector económico', 'Los resultados económicos del año, cómo se reparten los excedentes y cómo se mantiene viable la cooperativa: un resumen de los compromisos del vector económico. Podéis adjuntar las cuentas anuales.', 'vector_economic.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (10, 'Vector ambiental', 'El impacto de la cooperativa en el medio ambiente: energía, agua, materiales, residuos y transporte; un resumen de los compromisos del vector ambiental. Podéis adjuntar los registros de consumo.', 'vector_ambiental.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (11, 'Vector social', 'Lo que la cooperativa aporta a las personas y a la sociedad: empleo, salud y seguridad, igualdad, formación y comunidad; un resumen de los compromisos del vector social. Podéis adjuntar el plan de igualdad o de formación.', 'vector_social.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (12, 'Intercooperación y comunidad', 'El trabajo con otras cooperativas y organizaciones de la economía social, y el apoyo a la comunidad local. Adjuntad la lista de acuerdos o de proyectos conjuntos.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (13, 'Resultados del cuestionario', 'Lo que muestra el cuestionario: los vectores con las respuestas más altas y más bajas. El gráfico de radar y las respuestas están en la sección del cuestionario y en el informe del cuestionario.', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (14, 'Puntos fuertes y aspectos a mejorar', 'Lo que la cooperativa hace bien y lo que debería mejorar, a partir del cuestionario, los compromisos y los indicadores.', 'punts_forts_millora.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (15, 'Plan de mejora', 'Las acciones del año próximo: qué, quién, cuándo, con qué recursos y cómo se medirá el progreso. Podéis adjuntar el plan en una hoja de cálculo.', 'pla_millora.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (16, 'Comunicación de la memoria', 'Cómo llega la memoria a las personas socias y a los demás grupos de interés, y cómo pueden enviar sus comentarios. Adjuntad el plan de comunicación o la versión publicada.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (17, 'Tabla de referencias GRI', 'Dónde responde cada ítem de la memoria a los temas de los estándares GRI de informes de sostenibilidad. El campo de adjunto ofrece una tabla en blanco para completar.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (18, 'Tabla de los principios de la economía social', 'Cómo aplica la cooperativa cada principio de la economía social y dónde lo muestra la memoria. El campo de adjunto ofrece una tabla para completar.', NULL, 0, '', 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (19, 'Verificación de la memoria', 'Quién ha revisado la memoria, con qué fuentes y cuándo la aprobó la asamblea general. El campo de adjunto ofrece una lista de comprobación para completar y firmar.', NULL, 0, '', 1, NULL, 0);

-- Questionnaire, stored in vector order (all of vector 1, then 2, then 3) so that the labels of
-- the radar chart follow the positions of the list. preg_cat at most 200 characters, but it must
-- fit a two-line box: keep a translation under about 130. des_cat is shown in a box without a
-- scroll bar: keep it under about 300. The answer starts at 0 and the notes empty.
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (1, 1, '¿Ha cerrado la cooperativa con resultado positivo la mayoría de sus últimos ejercicios?', 'Mirad los resultados de los tres últimos ejercicios. Una pérdida en un año no es un fracaso si la cooperativa sabe por qué se produjo y tiene un plan para recuperarse.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (2, 1, '¿Se explican las cuentas anuales a las personas socias con palabras sencillas antes de votarlas?', 'Pensad en una reunión, un breve resumen escrito o la visita de la persona que lleva las cuentas, para que todas las personas socias puedan entender qué significan las cifras.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (3, 1, '¿Revisa las cuentas una auditoría externa o una comisión de control formada por personas socias?', 'Cualquiera de las dos formas vale si la revisión se hace cada año y sus conclusiones se presentan a la asamblea general.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (4, 1, '¿Destina la cooperativa a reservas más del mínimo que exige la ley?', 'Las reservas protegen el empleo en los años malos. Comparad lo que se destinó a reservas el año pasado con el mínimo legal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (5, 1, '¿Se reparten los excedentes según normas que ha aprobado la asamblea general?', 'Las normas dicen qué parte va a reservas, al fondo de educación y promoción, a las personas socias y a otros fines, y se conocen antes del cierre del ejercicio.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (6, 1, '¿Compra la cooperativa a proveedores del territorio siempre que puede?', 'Del territorio quiere decir lo bastante cerca para entregar en un día por carretera. Contad las compras del año según la dirección del proveedor.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (7, 1, '¿Compra la cooperativa a otras cooperativas y organizaciones de la economía social?', 'Incluid cooperativas, mutualidades, empresas sociales y asociaciones. La intercooperación es uno de los principios cooperativos.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (8, 1, '¿Paga la cooperativa a sus proveedores dentro del plazo acordado?', 'Los proveedores pequeños dependen de cobrar a tiempo. Comparad el plazo medio de pago con el plazo acordado o el que fija la ley.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (9, 1, '¿Cubren los precios de la cooperativa un salario justo y los costes reales de su trabajo?', 'Unos precios demasiado bajos pueden atraer clientela, pero ponen en riesgo el salario de las personas socias y el futuro de la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (10, 1, '¿Tiene la cooperativa su dinero en banca ética o cooperativa?', 'La banca ética y la cooperativa prestan a proyectos con una finalidad social o ambiental y publican qué financian.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (11, 2, '¿Registra la cooperativa la electricidad y el combustible que consume cada año?', 'Las facturas dan las cifras. Anotad las lecturas cada trimestre en la misma unidad, para poder comparar los años.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (12, 2, '¿Procede de fuentes renovables una parte de la energía que consume la cooperativa?', 'Contad la electricidad comprada a una comercializadora renovable, las placas solares propias y otras fuentes limpias.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (13, 2, '¿Ha tomado la cooperativa medidas para consumir menos energía durante el último año?', 'Por ejemplo, un mejor aislamiento, máquinas e iluminación eficientes, o apagar los equipos fuera del horario de trabajo.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (14, 2, '¿Sabe la cooperativa cuánta agua consume, e intenta consumir menos?', 'Leed el contador o las facturas. Las fugas, los grifos y los hábitos de limpieza suelen ser donde puede ahorrarse agua.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (15, 2, '¿Se separan los residuos en cada centro de trabajo y se llevan al punto de recogida adecuado?', 'Papel, plásticos, vidrio, residuos orgánicos y todo lo que sea peligroso, en todos los centros de la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (16, 2, 'Cuando compra materiales, ¿elige la cooperativa materiales reciclados, certificados o de proximidad?', 'Mirad los materiales principales del año: ¿qué parte era reciclada, llevaba una etiqueta ambiental o venía de cerca?', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (17, 2, '¿Se almacenan, usan y eliminan de forma segura los productos peligrosos?', 'Los productos de limpieza, las pinturas, los aceites, las pilas y los residuos electrónicos necesitan un almacenamiento seguro y un gestor autorizado.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (18, 2, '¿Van las personas socias al trabajo a pie, en bicicleta, en transporte público o compartiendo coche?', 'Contad la proporción de días de trabajo en que las personas llegan al trabajo sin conducir solas.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (19, 2, '¿Se diseñan los productos y servicios de la cooperativa para durar, repararse o reutilizarse?', 'El diseño duradero, las piezas de recambio, los servicios de reparación y la reutilización reducen el impacto de lo que ofrece la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (20, 2, '¿Reciben las personas socias formación en ahorro de recursos y cuidado del medio ambiente?', 'Cuentan una sesión breve cada año, una guía de buenas prácticas o una persona responsable del medio ambiente.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (21, 3, '¿Tienen un contrato estable la mayoría de las personas que trabajan en la cooperativa?', 'Contad las personas socias y trabajadoras con contrato indefinido o condición de socia estable, frente a todas las personas que han trabajado durante el año.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (22, 3, '¿Se ha acordado la diferencia entre el salario más alto y el más bajo, y se mantiene pequeña?', 'Dividid el salario anual más alto entre el más bajo, para la misma jornada. Muchas cooperativas acuerdan un límite en sus normas.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (23, 3, '¿Hay un plan de prevención de riesgos laborales, y se revisa cada año?', 'El plan indica los riesgos de cada puesto, las medidas tomadas y quién es responsable. Revisadlo después de cualquier accidente.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (24, 3, '¿Tienen mujeres y hombres las mismas oportunidades para cualquier puesto, incluido el consejo rector?', 'Mirad quién ocupa cada tipo de puesto, cómo se elige a las personas y si el salario es igual por un trabajo igual.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (25, 3, '¿Pueden las personas adaptar su horario para cuidar de sus hijos o de otros familiares?', 'El horario flexible, los permisos y la reducción de jornada ayudan a conciliar el trabajo con la vida personal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (26, 3, '¿Recibe alguna formación durante el año cada persona socia y trabajadora?', 'Contad cursos, talleres y aprendizaje en el trabajo, tanto si los paga la cooperativa como si los imparten otras personas socias.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (27, 3, '¿Reciben las personas socias nuevas formación en los valores y la forma de trabajar de la cooperativa?', 'Una sesión de acogida sobre los estatutos, los derechos y deberes de las personas socias y los principios cooperativos.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (28, 3, '¿Participan las personas que trabajan en la cooperativa en las decisiones sobre cómo se organiza su propio trabajo?', 'Cuentan las reuniones de equipo, la planificación compartida y los canales abiertos para hacer propuestas, más allá de la asamblea general.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (29, 3, '¿Ofrece la cooperativa trabajo a personas con dificultades para encontrar empleo?', 'Por ejemplo, personas con discapacidad, personas en paro de larga duración o jóvenes que buscan su primer empleo.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (30, 3, '¿Participa la cooperativa en proyectos de la comunidad local, o los apoya?', 'El apoyo puede ser dinero, horas de voluntariado, la cesión de locales o prácticas para estudiantes.', '', 0);

-- Commitments of the three vectors (1 to 6 economic, 7 to 12 environmental, 13 to 19 social).
-- num_compromis equals id_compromis: indicators and report rows refer to a commitment by it.
-- nom_cat at most 75 characters; des_cat is shown in a box without a scroll bar (keep it under
-- about 300 characters); prac_cat, the good practices, has one practice per line. Value, mark and
-- notes start at 0, 0 and empty.
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (1, 1, 1, 'Viabilidad económica de la cooperativa',
    'La cooperativa mantiene su actividad y sus puestos de trabajo a lo largo del tiempo: ingresa lo suficiente para cubrir sus costes, invierte en su futuro y puede afrontar un mal año sin poner en riesgo a las personas socias.',
    'Elaborar un presupuesto cada año y compararlo cada trimestre con las cifras reales.
Mantener los ingresos del cliente más grande por debajo de un tercio del total.
Aprobar en la asamblea general un plan para los tres próximos años.
Acumular reservas en los años buenos.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (2, 2, 1, 'Reparto justo de los excedentes',
    'Los excedentes del año se reparten según normas claras que aprueba la asamblea general, con equilibrio entre el retorno a las personas socias, las reservas y el fondo de educación y promoción.',
    'Publicar las normas de reparto antes de la asamblea que las vota.
Destinar una parte de los excedentes a reservas irrepartibles.
Usar el fondo de educación y promoción para la formación y para la comunidad.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (3, 3, 1, 'Compras en el territorio y en la economía social',
    'La cooperativa gasta su dinero donde refuerza la economía local y a otras organizaciones que comparten sus valores.',
    'Mantener una lista de proveedores del territorio y de la economía social, y revisarla cada año.
Pedir presupuesto a una cooperativa antes de comprar a otro tipo de empresa.
Sumarse a centrales de compra con otras cooperativas.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (4, 4, 1, 'Cuentas transparentes y abiertas a todas las personas socias',
    'Todas las personas socias pueden ver y entender las cuentas, y las revisa alguien independiente de las personas que las llevan.',
    'Enviar las cuentas y una breve explicación a todas las personas socias antes de la asamblea.
Organizar una jornada de cuentas abiertas una vez al año.
Hacer auditar las cuentas o hacerlas revisar por una comisión de personas socias.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (5, 5, 1, 'Precios justos y pago puntual',
    'La cooperativa fija precios que cubren un salario justo y los costes reales, y paga a tiempo a sus proveedores, igual que espera cobrar a tiempo.',
    'Calcular el coste completo de cada producto o servicio, incluido un salario justo.
Pagar a los proveedores pequeños en un plazo de treinta días.
Explicar el precio a la clientela cuando es más alto que el del mercado.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (6, 6, 1, 'Finanzas éticas',
    'Los ahorros y préstamos de la cooperativa apoyan una economía al servicio de las personas: su dinero está en entidades que invierten en proyectos sociales y ambientales.',
    'Abrir una cuenta en una entidad de banca ética o cooperativa.
Trasladar allí poco a poco los ahorros y la cuenta corriente principal.
Hacerse socia de la entidad y participar en sus asambleas.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (7, 7, 2, 'Ahorro energético y energías renovables',
    'La cooperativa sabe cuánta energía consume, consume menos cada año y obtiene una parte creciente de fuentes renovables.',
    'Anotar las lecturas de los contadores cada trimestre.
Apagar máquinas, luces y calefacción fuera del horario de trabajo.
Elegir una comercializadora de electricidad renovable o instalar placas solares.
Comprar equipos eficientes cuando haya que sustituir alguno.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (8, 8, 2, 'Uso responsable del agua',
    'La cooperativa mide el agua que consume y evita malgastarla, en sus locales y en su actividad.',
    'Leer el contador cada trimestre y buscar fugas.
Instalar grifos y cisternas que ahorren agua.
Reutilizar el agua cuando la actividad lo permita.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (9, 9, 2, 'Menos residuos, mejor separados y reciclados',
    'La cooperativa genera menos residuos cada año, separa los que genera y se asegura de que cada tipo llegue al tratamiento adecuado.',
    'Poner contenedores para cada tipo de residuo en cada centro de trabajo.
Pedir a los proveedores que recojan los envases.
Entregar los residuos peligrosos a un gestor autorizado y guardar los justificantes.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (10, 10, 2, 'Transporte sostenible de personas y mercancías',
    'Las mercancías y las personas se desplazan de la forma más limpia que permite la actividad, y los vehículos de la cooperativa recorren menos kilómetros.',
    'Planificar las rutas de reparto para recorrer menos kilómetros.
Fomentar que se vaya al trabajo a pie, en bicicleta, en transporte público o en coche compartido.
Elegir vehículos de bajas emisiones cuando se renueve la flota.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (11, 11, 2, 'Materiales responsables y productos duraderos',
    'La cooperativa elige materiales de bajo impacto y diseña productos y servicios que duran, pueden repararse y pueden reutilizarse.',
    'Preferir materiales reciclados, certificados o de proximidad.
Ofrecer reparaciones y piezas de recambio de lo que vende la cooperativa.
Diseñar envases que puedan reutilizarse o reciclarse.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (12, 12, 2, 'Formación y sensibilización ambiental',
    'Las personas socias y trabajadoras conocen el impacto ambiental de su trabajo y cómo reducirlo, y la cooperativa comparte lo que aprende.',
    'Hacer una breve sesión ambiental cada año.
Redactar una guía de buenas prácticas y entregarla a cada persona socia nueva.
Nombrar a una persona responsable de las cifras ambientales.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (13, 13, 3, 'Empleo estable y de calidad',
    'La cooperativa ofrece puestos de trabajo estables con un salario justo y un horario razonable, y mantiene pequeña la diferencia entre el salario más alto y el más bajo.',
    'Ofrecer a las personas trabajadoras hacerse socias después de un periodo de prueba.
Acordar un límite a la diferencia entre el salario más alto y el más bajo.
Reservar los contratos temporales para las puntas reales de trabajo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (14, 14, 3, 'Salud y seguridad en el trabajo',
    'La cooperativa previene los riesgos de cada puesto, aprende de cada accidente y cuida la salud de las personas que trabajan en ella.',
    'Revisar el plan de prevención de riesgos cada año y después de cualquier accidente.
Formar a cada persona nueva en los riesgos de su puesto.
Proporcionar equipos de protección y comprobar que se usan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (15, 15, 3, 'Igualdad de oportunidades y diversidad',
    'Mujeres y hombres tienen las mismas oportunidades para cualquier puesto y el mismo salario por un trabajo de igual valor, y la cooperativa acoge a personas de cualquier origen.',
    'Aprobar un plan de igualdad con objetivos anuales.
Vigilar el equilibrio entre mujeres y hombres en el consejo rector.
Ofrecer empleo a personas con dificultades para encontrarlo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (16, 16, 3, 'Equilibrio entre el trabajo y la vida personal',
    'Las personas pueden conciliar su trabajo con su vida familiar y personal gracias al horario flexible, los permisos y la reducción de jornada.',
    'Acordar horarios flexibles de entrada y salida.
Responder por escrito a cada solicitud de permiso o de reducción de jornada.
Evitar las reuniones fuera del horario de trabajo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (17, 17, 3, 'Formación y educación cooperativa',
    'Cada persona socia y trabajadora aprende durante el año, y las personas socias nuevas aprenden cómo funciona una cooperativa y qué defiende.',
    'Elaborar cada año un plan de formación a partir de las necesidades que expresan las personas.
Fijar un presupuesto de formación por persona.
Ofrecer a cada persona socia nueva una sesión de acogida sobre los estatutos y los principios cooperativos.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (18, 18, 3, 'Participación de las personas socias en las decisiones',
    'Las personas socias gobiernan la cooperativa democráticamente, y las personas que trabajan en ella participan en las decisiones sobre su propio trabajo.',
    'Enviar la documentación de la asamblea con bastante antelación.
Hacer reuniones de equipo periódicas y levantar acta.
Rotar los cargos del consejo rector.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (19, 19, 3, 'Compromiso con la comunidad local',
    'La cooperativa forma parte del lugar donde trabaja: apoya proyectos locales, colabora con escuelas y asociaciones y comparte sus conocimientos.',
    'Destinar una parte del fondo de educación y promoción a proyectos locales.
Ofrecer prácticas a estudiantes.
Participar en redes locales de la economía social.',
    '', 0, 0);

-- Indicators of the commitments. id_compromis holds the commitment's number and vector its vector;
-- id_indicador orders the indicators of one commitment (at most 8 are shown). format_grafic: 1
-- traffic light (cols 0; ncol1_cat heads the light column), 2 columns, 3 lines, 4 stacked columns,
-- 5 pie of the latest values, 6 shares of the first column, whose remainder is named by the column
-- name after the last one (cols 2: ncol3_cat). cols is the number of value columns, named by
-- ncol1_cat...; y_cat and x_cat name the axes. gri and identitari say whether the GRI codes and the
-- social-economy references below are shown. nom_cat at most 255 characters (it is also the chart
-- title: keep it short), axis and column names 50.
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (1, 1, 1, 1, 'Facturación y resultado del año',
    'Ingresos por ventas y servicios, y resultado antes de impuestos, al cierre de cada ejercicio.',
    2, 0, 1, 0, 2, 'Euros', 'Año', 'Facturación', 'Resultado', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (2, 1, 1, 2, 'Fondos propios sobre el activo total',
    'Qué parte de lo que posee la cooperativa se financia con fondos propios (capital y reservas) y no con deuda.',
    6, 0, 0, 0, 2, 'Porcentaje', 'Año', 'Activo total', 'Fondos propios', 'Deudas y otra financiación', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (3, 1, 1, 3, 'Plan trienal aprobado por la asamblea',
    'Verde cuando hay un plan para los tres próximos años aprobado y en vigor, ámbar mientras se prepara, rojo cuando no hay ninguno.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (4, 1, 2, 1, 'Reparto de los excedentes',
    'Cómo se repartieron los excedentes del último ejercicio.',
    5, 0, 1, 1, 4, 'Euros', 'Destino', 'Reservas', 'Fondo de educación y promoción', 'Personas socias', 'Otros fines', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (5, 1, 2, 2, 'Normas de reparto aprobadas por la asamblea',
    'Verde cuando la asamblea general ha aprobado normas escritas para repartir los excedentes.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (6, 1, 3, 1, 'Compras según el origen',
    'Compras del año según dónde está el proveedor: local (a menos de un día por carretera), en la región o más lejos.',
    4, 0, 1, 0, 3, 'Euros', 'Año', 'Local', 'Regional', 'Otros', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (7, 1, 3, 2, 'Compras a proveedores de la economía social',
    'La proporción del total de compras que se ha hecho a cooperativas y otras organizaciones de la economía social.',
    6, 0, 0, 1, 2, 'Porcentaje', 'Año', 'Todas las compras', 'Economía social', 'Otros proveedores', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (8, 1, 4, 1, 'Cuentas auditadas o revisadas',
    'Verde cuando las cuentas del año se han auditado o las ha revisado una comisión de personas socias, ámbar cuando la revisión está en curso.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (9, 1, 4, 2, 'Cuentas enviadas a cada persona socia antes de la asamblea',
    'Verde cuando todas las personas socias recibieron las cuentas y su explicación antes de la asamblea que las votó.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (10, 1, 5, 1, 'Plazo medio de pago a proveedores',
    'El número medio de días entre una factura y su pago, para todo el año.',
    3, 0, 1, 0, 1, 'Días', 'Año', 'Días', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (11, 1, 5, 2, 'Facturas pagadas con retraso',
    'Facturas recibidas durante el año, y cuántas se pagaron después de la fecha acordada.',
    2, 0, 0, 0, 2, 'Facturas', 'Año', 'Recibidas', 'Pagadas con retraso', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (12, 1, 6, 1, 'Dinero depositado en banca ética o cooperativa',
    'La proporción de los depósitos de la cooperativa que está en banca ética o cooperativa, al cierre de cada año.',
    6, 0, 0, 1, 2, 'Porcentaje', 'Año', 'Todos los depósitos', 'Banca ética o cooperativa', 'Otros bancos', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (13, 1, 6, 2, 'Socia de una entidad de banca ética o cooperativa',
    'Verde cuando la cooperativa es socia de una entidad de banca ética o cooperativa.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (14, 2, 7, 1, 'Energía consumida',
    'Electricidad, gas y combustible consumidos en el periodo, todo en kilovatios hora.',
    4, 0, 1, 0, 3, 'kWh', 'Periodo', 'Electricidad', 'Gas', 'Combustible', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (15, 2, 7, 2, 'Energía por fuente en el último periodo',
    'Cómo se repartió por fuentes la energía consumida en el último periodo.',
    5, 0, 1, 0, 5, 'kWh', 'Fuente', 'Suministro renovable', 'Otro suministro', 'Placas solares propias', 'Gas', 'Combustible', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (16, 2, 7, 3, 'Plan de ahorro energético en vigor',
    'Verde cuando está en vigor un plan con medidas para consumir menos energía, ámbar mientras se prepara.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (17, 2, 8, 1, 'Agua consumida',
    'Metros cúbicos de agua consumidos en cada periodo, según el contador o las facturas.',
    3, 0, 1, 0, 1, 'm³', 'Periodo', 'Metros cúbicos', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (18, 2, 8, 2, 'Grifos y cisternas de ahorro de agua instalados',
    'Verde cuando todos los grifos y cisternas ahorran agua, ámbar cuando lo hacen algunos.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (19, 2, 9, 1, 'Residuos por tipo',
    'Kilogramos de residuos generados durante el año, por tipo.',
    2, 0, 1, 0, 4, 'kg', 'Año', 'Papel y cartón', 'Plásticos', 'Orgánicos', 'Otros', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (20, 2, 9, 2, 'Residuos separados para reciclar',
    'La proporción del total de residuos que se ha separado y llevado a reciclar.',
    6, 0, 1, 0, 2, 'Porcentaje', 'Año', 'Todos los residuos', 'Separados', 'No separados', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (21, 2, 9, 3, 'Residuos peligrosos entregados a un gestor autorizado',
    'Verde cuando todos los residuos peligrosos del año han ido a un gestor autorizado y se guardan los justificantes.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (22, 2, 10, 1, 'Kilómetros recorridos por los vehículos de la cooperativa',
    'Kilómetros recorridos durante el año por las furgonetas y los coches de la cooperativa.',
    3, 0, 1, 0, 2, 'km', 'Año', 'Furgonetas', 'Coches', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (23, 2, 10, 2, 'Desplazamientos al trabajo sin coche privado',
    'La proporción de desplazamientos al trabajo hechos a pie o en bicicleta, y en transporte público, sobre el total de una semana de muestra.',
    6, 0, 0, 0, 3, 'Porcentaje', 'Año', 'Todos los desplazamientos', 'A pie o en bicicleta', 'En transporte público', 'En coche privado', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (24, 2, 11, 1, 'Compras de materiales reciclados, certificados o de proximidad',
    'Dinero gastado durante el año en materiales reciclados o certificados, y en materiales de proveedores del territorio.',
    4, 0, 1, 0, 2, 'Euros', 'Año', 'Reciclados o certificados', 'Local', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (25, 2, 11, 2, 'Productos reparados o reutilizados',
    'Unidades que la cooperativa ha reparado o a las que ha dado un segundo uso durante el año.',
    2, 0, 0, 0, 1, 'Unidades', 'Año', 'Unidades', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (26, 2, 12, 1, 'Horas de formación ambiental',
    'Horas de formación sobre medio ambiente recibidas durante el año por las personas socias y trabajadoras, sumadas.',
    3, 0, 0, 0, 1, 'Horas', 'Año', 'Horas', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (27, 2, 12, 2, 'Guía de buenas prácticas ambientales compartida',
    'Verde cuando todas las personas socias han recibido la guía de buenas prácticas ambientales de la cooperativa.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (28, 3, 13, 1, 'Personas que trabajan en la cooperativa por tipo de contrato',
    'Personas que trabajaban en la cooperativa al cierre del año, por tipo de contrato.',
    4, 0, 1, 1, 3, 'Personas', 'Año', 'Personas socias', 'Personal indefinido', 'Personal temporal', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (29, 3, 13, 2, 'Contratos indefinidos',
    'La proporción del total de contratos que son indefinidos, incluidas las personas socias.',
    6, 0, 1, 0, 2, 'Porcentaje', 'Año', 'Todos los contratos', 'Indefinidos', 'Temporales', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (30, 3, 13, 3, 'Relación entre el salario más alto y el más bajo',
    'El salario anual más alto dividido entre el más bajo, para la misma jornada.',
    3, 0, 1, 1, 1, 'Veces', 'Año', 'Relación', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (31, 3, 14, 1, 'Accidentes de trabajo y días perdidos',
    'Accidentes de trabajo durante el año y días de trabajo perdidos por su causa.',
    2, 0, 1, 0, 2, 'Número', 'Año', 'Accidentes', 'Días perdidos', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (32, 3, 14, 2, 'Plan de prevención de riesgos revisado este año',
    'Verde cuando el plan de prevención de riesgos se ha revisado este año, ámbar cuando la revisión está en curso.',
    1, 0, 1, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (33, 3, 15, 1, 'Mujeres entre las personas socias',
    'La proporción de mujeres sobre el total de personas socias, al cierre de cada año.',
    6, 0, 0, 1, 2, 'Porcentaje', 'Año', 'Todas las personas socias', 'Mujeres', 'Otras personas socias', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (34, 3, 15, 2, 'Consejo rector por sexo',
    'Las personas que forman el consejo rector actual, por sexo.',
    5, 0, 1, 1, 2, 'Personas', 'Sexo', 'Mujeres', 'Hombres', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (35, 3, 15, 3, 'Personas por franja de edad',
    'Personas socias y trabajadoras al cierre de cada año, por franja de edad.',
    4, 0, 1, 0, 5, 'Personas', 'Año', 'Menos de 25', 'De 25 a 34', 'De 35 a 44', 'De 45 a 54', '55 y más', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (36, 3, 15, 4, 'Plan de igualdad en vigor',
    'Verde mientras está en vigor un plan de igualdad con objetivos anuales, ámbar mientras se prepara.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (37, 3, 16, 1, 'Solicitudes de horario flexible o de permiso',
    'Solicitudes de horario flexible, permiso o reducción de jornada presentadas durante el año, y cuántas se concedieron.',
    2, 0, 1, 0, 2, 'Solicitudes', 'Año', 'Solicitadas', 'Concedidas', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (38, 3, 17, 1, 'Horas de formación por colectivo',
    'Horas de formación recibidas durante el año, sumadas para cada colectivo.',
    3, 0, 1, 1, 4, 'Horas', 'Año', 'Personas socias', 'Personas trabajadoras', 'Consejo rector', 'Personas socias nuevas', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (39, 3, 17, 2, 'Presupuesto de formación por persona',
    'Dinero gastado en formación durante el año, dividido entre el número de personas socias y trabajadoras.',
    3, 0, 0, 0, 1, 'Euros', 'Año', 'Euros por persona', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (40, 3, 17, 3, 'Formación de acogida para las personas socias nuevas',
    'Verde cuando todas las personas socias que se han incorporado este año han recibido la sesión de acogida.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (41, 3, 18, 1, 'Asistencia a la asamblea general',
    'La proporción de personas socias que asistieron, en persona o por delegación, a la asamblea general ordinaria del año.',
    6, 0, 0, 1, 2, 'Porcentaje', 'Año', 'Todas las personas socias', 'Asistentes', 'No asistentes', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (42, 3, 18, 2, 'Reuniones de equipo celebradas',
    'Reuniones de los equipos de trabajo celebradas durante el año, con acta.',
    3, 0, 0, 0, 1, 'Reuniones', 'Año', 'Reuniones', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (43, 3, 19, 1, 'Dinero aportado a proyectos locales',
    'Dinero aportado durante el año a proyectos de la comunidad local, del fondo de educación y promoción o de otra procedencia.',
    2, 0, 1, 1, 1, 'Euros', 'Año', 'Euros', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (44, 3, 19, 2, 'Horas de voluntariado y de prácticas',
    'Horas dedicadas durante el año por las personas socias al voluntariado en proyectos locales, y horas de prácticas ofrecidas a estudiantes.',
    4, 0, 0, 1, 2, 'Horas', 'Año', 'Voluntariado', 'Prácticas', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (45, 3, 19, 3, 'Convenios con escuelas y asociaciones locales',
    'Verde cuando la cooperativa tiene al menos un convenio en vigor con una escuela o una asociación local.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');

-- GRI codes of the indicators whose gri flag is 1 (id_indicador holds k_indicador). Each text is
-- the code followed by a short name of the topic, at most 50 characters; translate the name only.
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (1, 'GRI 201-1 Valor económico generado y distribuido');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (4, 'GRI 201-1 Valor económico distribuido');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (6, 'GRI 204-1 Gasto en proveedores locales');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (10, 'GRI 2-6 Cadena de valor y relaciones comerciales');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (14, 'GRI 302-1 Energía consumida en la organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (15, 'GRI 302-1 Energía consumida en la organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (17, 'GRI 303-5 Consumo de agua');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (19, 'GRI 306-3 Residuos generados');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (20, 'GRI 306-4 Residuos no destinados a eliminación');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 305-1 Emisiones directas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 302-1 Energía consumida en la organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (24, 'GRI 301-2 Materiales reciclados utilizados');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 2-7 Personas empleadas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 401-1 Incorporaciones y bajas de personal');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (29, 'GRI 2-7 Personas empleadas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (30, 'GRI 2-21 Relación entre salario máximo y mínimo');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (31, 'GRI 403-9 Lesiones por accidente laboral');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (32, 'GRI 403-1 Sistema de salud y seguridad');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (34, 'GRI 405-1 Diversidad en los órganos de gobierno');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (35, 'GRI 405-1 Diversidad de la plantilla');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (37, 'GRI 401-3 Permiso parental');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (38, 'GRI 404-1 Horas de formación por persona');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (43, 'GRI 413-1 Trabajo con las comunidades locales');

-- Social-economy principles that the indicators whose identitari flag is 1 bear witness to
-- (id_indicador holds k_indicador), at most 50 characters each.
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Participación económica de las personas socias', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Reinversión de los excedentes', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático de las personas socias', 5);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cooperación entre cooperativas', 7);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Transparencia ante las personas socias', 9);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Finanzas al servicio de las personas', 12);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cuidado del medio ambiente', 16);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cuidado del medio ambiente', 27);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Primacía de las personas sobre el capital', 28);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Distribución justa de la riqueza', 30);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdad de oportunidades', 33);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdad de oportunidades', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático de las personas socias', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdad de oportunidades', 36);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educación, formación e información', 38);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educación, formación e información', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Adhesión voluntaria y abierta', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático de las personas socias', 41);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interés por la comunidad', 43);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interés por la comunidad', 44);

-- The full report's template, in key order (keys step by 10, so that a row can be put between two
-- others). numero is the section number as printed; a row without one gets no heading and no line
-- in the contents (the indicators: their section prints the indicator's name itself). A row
-- without titulo takes the name of its record. origen and datos name the record: 'item' an
-- item key, 'dw' with '5' the company block (titled by item 5), 'compromis' a commitment number,
-- 'indicador' an indicator key; a row without origen is a heading of its own. Translate titulo
-- only.
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (10, '1', NULL, 'item', '1');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (20, '2', NULL, 'item', '2');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (30, '3', NULL, 'item', '3');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (40, '4', NULL, 'item', '4');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (50, '5', NULL, 'dw', '5');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (60, '6', NULL, 'item', '6');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (70, '7', NULL, 'item', '7');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (80, '8', NULL, 'item', '8');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (90, '9', NULL, 'item', '13');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (100, '10', NULL, 'item', '9');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (110, '10.1', NULL, 'compromis', '1');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (120, NULL, NULL, 'indicador', '1');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (130, NULL, NULL, 'indicador', '2');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (140, NULL, NULL, 'indicador', '3');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (150, '10.2', NULL, 'compromis', '2');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (160, NULL, NULL, 'indicador', '4');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (170, NULL, NULL, 'indicador', '5');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (180, '10.3', NULL, 'compromis', '3');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (190, NULL, NULL, 'indicador', '6');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (200, NULL, NULL, 'indicador', '7');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (210, '10.4', NULL, 'compromis', '4');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (220, NULL, NULL, 'indicador', '8');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (230, NULL, NULL, 'indicador', '9');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (240, '10.5', NULL, 'compromis', '5');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (250, NULL, NULL, 'indicador', '10');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (260, NULL, NULL, 'indicador', '11');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (270, '10.6', NULL, 'compromis', '6');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (280, NULL, NULL, 'indicador', '12');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (290, NULL, NULL, 'indicador', '13');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (300, '11', NULL, 'item', '10');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (310, '11.1', NULL, 'compromis', '7');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (320, NULL, NULL, 'indicador', '14');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (330, NULL, NULL, 'indicador', '15');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (340, NULL, NULL, 'indicador', '16');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (350, '11.2', NULL, 'compromis', '8');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (360, NULL, NULL, 'indicador', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (370, NULL, NULL, 'indicador', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (380, '11.3', NULL, 'compromis', '9');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (390, NULL, NULL, 'indicador', '19');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (400, NULL, NULL, 'indicador', '20');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (410, NULL, NULL, 'indicador', '21');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (420, '11.4', NULL, 'compromis', '10');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (430, NULL, NULL, 'indicador', '22');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (440, NULL, NULL, 'indicador', '23');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (450, '11.5', NULL, 'compromis', '11');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (460, NULL, NULL, 'indicador', '24');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (470, NULL, NULL, 'indicador', '25');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (480, '11.6', NULL, 'compromis', '12');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (490, NULL, NULL, 'indicador', '26');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (500, NULL, NULL, 'indicador', '27');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (510, '12', NULL, 'item', '11');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (520, '12.1', NULL, 'compromis', '13');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (530, NULL, NULL, 'indicador', '28');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (540, NULL, NULL, 'indicador', '29');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (550, NULL, NULL, 'indicador', '30');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (560, '12.2', NULL, 'compromis', '14');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (570, NULL, NULL, 'indicador', '31');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (580, NULL, NULL, 'indicador', '32');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (590, '12.3', NULL, 'compromis', '15');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (600, NULL, NULL, 'indicador', '33');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (610, NULL, NULL, 'indicador', '34');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (620, NULL, NULL, 'indicador', '35');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (630, NULL, NULL, 'indicador', '36');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (640, '12.4', NULL, 'compromis', '16');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (650, NULL, NULL, 'indicador', '37');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (660, '12.5', NULL, 'compromis', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (670, NULL, NULL, 'indicador', '38');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (680, NULL, NULL, 'indicador', '39');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (690, NULL, NULL, 'indicador', '40');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (700, '12.6', NULL, 'compromis', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (710, NULL, NULL, 'indicador', '41');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (720, NULL, NULL, 'indicador', '42');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (730, '12.7', NULL, 'compromis', '19');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (740, NULL, NULL, 'indicador', '43');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (750, NULL, NULL, 'indicador', '44');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (760, NULL, NULL, 'indicador', '45');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (770, '13', NULL, 'item', '12');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (780, '14', NULL, 'item', '14');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (790, '15', NULL, 'item', '15');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (800, '16', NULL, 'item', '16');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (810, '17', 'Anexos', NULL, NULL);
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (820, '17.1', NULL, 'item', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (830, '17.2', NULL, 'item', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (840, '17.3', NULL, 'item', '19');

COMMIT;
