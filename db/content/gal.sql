-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- Galician edition of the vek_dalu database: the rows loaded after db/schema.sql into vek_gal.
-- It is a translation of the English master, db/content/eng.sql, row for row.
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
INSERT INTO t_literals (id_literal, l_cat) VALUES (1, 'Autoavaliación da responsabilidade social'); -- program title (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (2, 'Avaliación'); -- evaluation frame caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (3, 'Información'); -- information pages caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (4, 'Introdución'); -- introduction page title and button
INSERT INTO t_literals (id_literal, l_cat) VALUES (5, 'Que é?'); -- page: what social responsibility is
INSERT INTO t_literals (id_literal, l_cat) VALUES (6, 'Termos'); -- page: glossary
INSERT INTO t_literals (id_literal, l_cat) VALUES (7, 'Metodoloxía'); -- page: methodology
INSERT INTO t_literals (id_literal, l_cat) VALUES (8, 'Medida'); -- page: how it is measured (title and button)
INSERT INTO t_literals (id_literal, l_cat) VALUES (9, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (10, 'Ítems'); -- evaluation items button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (11, 'Ambiental'); -- name of vector 2
INSERT INTO t_literals (id_literal, l_cat) VALUES (12, 'Social'); -- name of vector 3
INSERT INTO t_literals (id_literal, l_cat) VALUES (13, 'Económico'); -- name of vector 1
INSERT INTO t_literals (id_literal, l_cat) VALUES (14, 'Vector'); -- vector label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (15, 'Pregunta'); -- question label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (16, 'Puntuación'); -- answer or commitment value, 0 to 3; header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (17, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (18, 'Descrición'); -- description label
INSERT INTO t_literals (id_literal, l_cat) VALUES (19, 'Notas'); -- notes label; also labels the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (20, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (21, 'Compromiso'); -- commitment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (22, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (23, 'Boas prácticas'); -- label of the good practices of a commitment
INSERT INTO t_literals (id_literal, l_cat) VALUES (24, 'Notas do indicador'); -- notes dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (25, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (26, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (27, 'Data'); -- date label; first header of the report value tables
INSERT INTO t_literals (id_literal, l_cat) VALUES (28, 'Introdución'); -- evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (29, 'Cuestionario'); -- questionnaire button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (30, 'Compromisos'); -- commitments button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (31, 'Non aplicable'); -- not-applicable label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (32, 'Indicador'); -- indicator name label in the value dialog
INSERT INTO t_literals (id_literal, l_cat) VALUES (33, 'Economía social'); -- social-economy reference flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (34, 'GRI'); -- GRI code flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (35, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (36, 'Indicador'); -- indicator name label in the indicator detail
INSERT INTO t_literals (id_literal, l_cat) VALUES (37, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (38, 'Valor do indicador'); -- value dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (39, 'Informes'); -- reports button and report window titles
INSERT INTO t_literals (id_literal, l_cat) VALUES (40, 'Nome'); -- company field: name
INSERT INTO t_literals (id_literal, l_cat) VALUES (41, 'Enderezo'); -- company field: address
INSERT INTO t_literals (id_literal, l_cat) VALUES (42, 'Localidade'); -- company field: town
INSERT INTO t_literals (id_literal, l_cat) VALUES (43, 'Natureza da empresa'); -- company field: nature of the enterprise
INSERT INTO t_literals (id_literal, l_cat) VALUES (44, 'Forma xurídica'); -- company field: legal form
INSERT INTO t_literals (id_literal, l_cat) VALUES (45, 'Número de traballadores'); -- company field: number of workers
INSERT INTO t_literals (id_literal, l_cat) VALUES (46, 'Teléfono'); -- company field: telephone
INSERT INTO t_literals (id_literal, l_cat) VALUES (47, 'Fax'); -- company field: fax
INSERT INTO t_literals (id_literal, l_cat) VALUES (48, 'Correo electrónico'); -- company field: e-mail
INSERT INTO t_literals (id_literal, l_cat) VALUES (49, 'Web'); -- company field: web
INSERT INTO t_literals (id_literal, l_cat) VALUES (50, 'Ítem'); -- item label
INSERT INTO t_literals (id_literal, l_cat) VALUES (51, 'Anexo'); -- attachment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (52, 'Non se puido ler o documento, así que non se sobrescribe.'); -- message: unreadable document kept
INSERT INTO t_literals (id_literal, l_cat) VALUES (53, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (54, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (55, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (56, 'Como se mide'); -- heading of the measurement page
INSERT INTO t_literals (id_literal, l_cat) VALUES (57, 'A avaliación, paso a paso'); -- heading of the evaluation introduction
INSERT INTO t_literals (id_literal, l_cat) VALUES (58, 'Verde'); -- traffic light: green (stored 2)
INSERT INTO t_literals (id_literal, l_cat) VALUES (59, 'Ámbar'); -- traffic light: amber (stored 1)
INSERT INTO t_literals (id_literal, l_cat) VALUES (60, 'Vermello'); -- traffic light: red (stored 0)
INSERT INTO t_literals (id_literal, l_cat) VALUES (61, 'Resumo do compromiso e indicadores'); -- tooltip: open the commitment summary
INSERT INTO t_literals (id_literal, l_cat) VALUES (62, 'Volver gardando os cambios'); -- tooltip: back button (saves where there is something to save)
INSERT INTO t_literals (id_literal, l_cat) VALUES (63, 'Cancelar: saír sen gardar'); -- tooltip: cancel button
INSERT INTO t_literals (id_literal, l_cat) VALUES (64, 'Engadir un valor novo'); -- tooltip: new value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (65, 'Escoller un ficheiro para anexar'); -- tooltip: attach button
INSERT INTO t_literals (id_literal, l_cat) VALUES (66, 'Abrir o ficheiro anexo'); -- tooltip: open attachment button
INSERT INTO t_literals (id_literal, l_cat) VALUES (67, 'Borrar este valor'); -- tooltip: delete value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (68, 'Gardar o documento'); -- tooltip: save the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (69, 'Índice'); -- heading of the report contents table
INSERT INTO t_literals (id_literal, l_cat) VALUES (70, 'Como funciona a avaliación'); -- tooltip: evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (71, 'Os ítems da memoria'); -- tooltip: items button
INSERT INTO t_literals (id_literal, l_cat) VALUES (72, 'Responder o cuestionario'); -- tooltip: questionnaire button
INSERT INTO t_literals (id_literal, l_cat) VALUES (73, 'Puntuar os compromisos de cada vector'); -- tooltip: commitments button
INSERT INTO t_literals (id_literal, l_cat) VALUES (74, 'Memoria completa'); -- tooltip of the reports button; full report button and heading
INSERT INTO t_literals (id_literal, l_cat) VALUES (75, 'Accesibilidade'); -- menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (76, 'Axuda'); -- tooltip of the help buttons; help menu
INSERT INTO t_literals (id_literal, l_cat) VALUES (77, 'Alto contraste'); -- menu item and option
INSERT INTO t_literals (id_literal, l_cat) VALUES (78, 'Créditos'); -- about menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (79, 'Criterios de accesibilidade'); -- menu item and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (80, 'Valor non gardado'); -- title: zero first value of a percentage indicator
INSERT INTO t_literals (id_literal, l_cat) VALUES (81, 'O primeiro valor non pode ser 0: os demais son partes del.'); -- text of that message
INSERT INTO t_literals (id_literal, l_cat) VALUES (82, 'Saír do programa'); -- tooltip: exit button
INSERT INTO t_literals (id_literal, l_cat) VALUES (83, 'Estado'); -- report: traffic-light state line
INSERT INTO t_literals (id_literal, l_cat) VALUES (84, 'Informe do cuestionario'); -- questionnaire report button and title
INSERT INTO t_literals (id_literal, l_cat) VALUES (85, 'Resposta'); -- questionnaire report: answer line
INSERT INTO t_literals (id_literal, l_cat) VALUES (86, 'Non gardado'); -- message title: a save failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (87, 'Non se puideron gardar os cambios. A base de datos indica:'); -- message text: a save failed (error text follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (88, 'Este rexistro cambiou ou xa non existe; non se gardou nada.'); -- message: the row shown changed or is gone
INSERT INTO t_literals (id_literal, l_cat) VALUES (89, 'O ficheiro anexo non existe.'); -- message: missing attachment
INSERT INTO t_literals (id_literal, l_cat) VALUES (90, 'O programa non puido reiniciarse. Iniciádeo de novo.'); -- message: restart failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (91, 'Idioma'); -- language menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (92, 'Este indicador non se aplica á cooperativa.'); -- report: indicator not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (93, 'Este compromiso non se aplica á cooperativa.'); -- report: commitment not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (94, 'Para cooperativas: económica, ambiental e social'); -- program subtitle (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (95, 'Co apoio de'); -- about window: first logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (96, 'En colaboración con'); -- about window: second logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (97, 'Desenvolvido por'); -- about window: maker
INSERT INTO t_literals (id_literal, l_cat) VALUES (98, 'Non se puido escribir nin abrir o informe.'); -- message: report document failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (99, 'Anexo que non se puido inserir:'); -- report line before an attachment name
INSERT INTO t_literals (id_literal, l_cat) VALUES (100, 'A ruta é longa de máis para este campo; non se cambiou.'); -- message: chosen path too long
INSERT INTO t_literals (id_literal, l_cat) VALUES (101, 'O documento non se leu enteiro: só se pode ler.'); -- message: a document not read whole opens read-only
INSERT INTO t_literals (id_literal, l_cat) VALUES (102, 'Non se puido gardar o idioma escollido:'); -- message: the language chosen was not stored; the reason follows
INSERT INTO t_literals (id_literal, l_cat) VALUES (103, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (104, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (105, 'A data non é válida; escríbaa como dd/mm/aaaa.'); -- message: a typed date is no real date, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (106, 'Escolla primeiro unha cor do semáforo.'); -- message: a traffic light saved with no colour chosen
INSERT INTO t_literals (id_literal, l_cat) VALUES (107, 'Non quedan claves para un valor novo; non se gardou nada.'); -- message: the value keys are used up, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (108, 'Non se puideron ler os datos.'); -- message: a window's opening read failed (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (109, 'Perdeuse a conexión e non se puido restablecer.'); -- message line: the connection to the database was lost and could not be made again
INSERT INTO t_literals (id_literal, l_cat) VALUES (110, 'Conexión perdida'); -- message title: the connection was lost during a save
INSERT INTO t_literals (id_literal, l_cat) VALUES (111, 'Perdeuse a conexión ao gardar, pero gardouse.'); -- message: the connection was lost at a save's commit, and the changes are stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (112, 'Perdeuse a conexión ao gardar; non se gardou nada.'); -- message: the connection was lost at a save's commit, and nothing is stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (113, 'Parte deste documento non se pode amosar aquí e consérvase.'); -- message: the item document holds content the page cannot show; it stays in the file
INSERT INTO t_literals (id_literal, l_cat) VALUES (114, 'Gardar quita do ficheiro o que non se pode amosar. Gardar?'); -- question: a save would write the item document without the content it cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (115, 'Un texto é longo de máis para o seu campo; acúrteo.'); -- message: an edited text is longer than its field allows, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (116, 'Gardar sen iso'); -- answer: save the document without that content
INSERT INTO t_literals (id_literal, l_cat) VALUES (117, 'Deixar o ficheiro como está'); -- answer: write nothing, keep the file as it is
INSERT INTO t_literals (id_literal, l_cat) VALUES (118, 'Contido non amosado'); -- title of the note and question about content the item page cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (119, 'Non hai ningún programa rexistrado para abrir este ficheiro:'); -- message: no program is registered for the file (the path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (120, 'Non se puido iniciar o programa deste ficheiro:'); -- message: the file's program could not start (path and reason follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (121, 'O informe gardouse, pero non se puido abrir:'); -- message: the report was written but not opened (its path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (122, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (123, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (124, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (125, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (126, 'Gardado en parte'); -- message title: only part of an item save was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (127, 'O documento gardouse.'); -- item save: the document file was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (128, 'O documento non se gardou.'); -- item save: the document file was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (129, 'O anexo gardouse.'); -- item save: the attachment field was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (130, 'O anexo non se gardou.'); -- item save: the attachment field was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (131, 'Non se puido escribir o ficheiro do documento:'); -- heading of the file error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (132, 'A base de datos indica:'); -- heading of the database error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (133, 'Este valor non é un número; non se gardou nada:'); -- message: a value field's text is no number, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (134, 'Número demasiado grande ou pequeno; non se gardou nada:'); -- message: a value field's number is beyond a double's range, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (135, 'Escriba os números como 1.280.000,5 ou -2,5e3.'); -- line under message 133: the edition's number form
INSERT INTO t_literals (id_literal, l_cat) VALUES (136, 'Non se puido ler este indicador; non se gardou nada.'); -- message: the value dialog's indicator could not be read, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (137, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (138, 'Cambios sen gardar'); -- message title: a window being left holds unsaved edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (139, 'Esta xanela ten cambios sen gardar. Quere gardalos?'); -- question: the window holds unsaved edits; save them before leaving?
INSERT INTO t_literals (id_literal, l_cat) VALUES (140, 'Gardar'); -- answer to the unsaved-edits question: save, then leave
INSERT INTO t_literals (id_literal, l_cat) VALUES (141, 'Descartar'); -- answer to the unsaved-edits question: leave without the edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (142, 'Seguir editando'); -- answer to the unsaved-edits question: stay in the window
INSERT INTO t_literals (id_literal, l_cat) VALUES (143, 'Non lido'); -- message title: a window's opening read failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (144, 'Non se puido ler este rexistro; non se gardará nada nel.'); -- message: the opening read failed, nothing will be stored over the record (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (145, 'O rexistro non se leu, así que non se gardou nada nel.'); -- message: a save of a window whose opening read failed stored nothing
INSERT INTO t_literals (id_literal, l_cat) VALUES (146, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (147, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (148, 'Documento do ítem que non se puido inserir:'); -- report line before the name of an item document that could not be inserted
INSERT INTO t_literals (id_literal, l_cat) VALUES (149, '(non se usa)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (150, '(non se usa)'); -- spare

-- Settings. The second row in key order is the high-contrast flag: '0' normal colours, '1' high
-- contrast. The program reads no other row.
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (1, 'Versión deste contido', '1');
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'Alto contraste: 1 activado, 0 desactivado', '0');

-- Long texts, by position in key order: 1 the introduction of the report screen (its box has no
-- scroll bar: keep it to about 300 characters), 2 the explanation shown by the high-contrast window,
-- 3 the accessibility criteria. The keys sort in that order.
INSERT INTO t_textes (id_textes, textes) VALUES ('01_report', 'A memoria completa reúne nun só documento os ítems, os datos da empresa, os compromisos e os indicadores cos seus gráficos, e ábrese no voso procesador de textos. O informe do cuestionario contén as respostas e o gráfico de radar. Lede os dous antes de compartilos.');
INSERT INTO t_textes (id_textes, textes) VALUES ('02_high_contrast', 'O alto contraste mostra as pantallas en negro e branco, con botóns sinxelos e sen imaxes de fondo, para as persoas que perciben mal o contraste baixo ou que traballan con moita luz.
O programa volve iniciarse para aplicar o cambio. A opción gárdase para esta edición lingüística.');
INSERT INTO t_textes (id_textes, textes) VALUES ('03_accessibility', 'Como pode usar este programa calquera persoa
1. Cada botón ten un texto emerxente que di o que fai, e os lectores de pantalla usan ese texto como o seu nome.
2. Todos os textos das pantallas proceden dos textos propios da edición, de modo que cada edición se le nun só idioma.
3. O alto contraste substitúe as cores de todas as pantallas por negro e branco.
4. En alto contraste, as imaxes dos botóns de sección substitúense por outras sinxelas.
5. As xanelas pódense usar só co teclado: a tecla de tabulación pasa dun control a outro nunha orde fixa.
6. O botón de axuda de cada xanela abre a axuda desta edición.
7. Os gráficos levan título, nomes dos eixes e nomes das series, e os seus valores tamén figuran nas grellas.
8. Na xanela de valores e na memoria, os semáforos indican por escrito verde, ámbar ou vermello, e non só coa cor.
9. Unha marca de non aplicable é sempre unha caixa marcada, ademais dunha cor.
10. As datas escríbense como día, mes e ano.
11. Os textos longos desprázanse dentro das súas caixas en vez de quedar cortados.
12. A memoria usa títulos numerados e un índice, para que quen a lea poida percorrela con facilidade.');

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
VALUES (1, 'Carta de presentación', 'Unha carta breve do consello reitor que presenta a memoria, asinada en nome de todas as persoas socias. Achegade a carta asinada se a tedes en papel.', 'presentacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (2, 'Sobre esta memoria', 'O período que abrangue a memoria, quen a elaborou e como, e que partes da cooperativa inclúe.', 'abast_memoria.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (3, 'Historia e actividade da cooperativa', 'Como e cando comezou a cooperativa, a que se dedica, onde traballa e os feitos principais do ano.', 'historia_activitat.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (4, 'Misión, visión e valores', 'Por que existe a cooperativa, onde quere estar dentro duns anos e os valores que guían as súas decisións. Podedes achegar os estatutos ou a declaración de valores.', 'missio_valors.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (5, 'Datos da empresa', 'O nome da cooperativa, o enderezo, a forma xurídica, o número de traballadores e os datos de contacto. Introdúcense nun formulario propio.', NULL, 0, NULL, 0, 'w_empresa', 1);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (6, 'Goberno e participación democrática', 'Como se toman as decisións: a asemblea xeral, o consello reitor, as comisións e como participan as persoas socias. Podedes achegar o organigrama.', 'govern_participacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (7, 'Persoas socias e traballadoras', 'As persoas que forman a cooperativa: socias e traballadoras, as súas condicións de traballo, a formación e a igualdade.', 'persones.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (8, 'Grupos de interese e diálogo', 'Os colectivos de persoas aos que a cooperativa afecta ou dos que depende, que espera cada un deles e como os escoita e lles responde a cooperativa. Podedes achegar o mapa de grupos de interese.', 'grups_interes.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (9, 'Vector económico', 'Os resultados económicos do ano, como se reparten os excedentes e como se mantén viable a cooperativa: un resumo dos compromisos do vector económico. Podedes achegar as contas anuais.', 'vector_economic.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (10, 'Vector ambiental', 'O impacto da cooperativa no medio ambiente: enerxía, auga, materiais, residuos e transporte; un resumo dos compromisos do vector ambiental. Podedes achegar os rexistros de consumo.', 'vector_ambiental.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (11, 'Vector social', 'O que a cooperativa achega ás persoas e á sociedade: emprego, saúde e seguridade, igualdade, formación e comunidade; un resumo dos compromisos do vector social. Podedes achegar o plan de igualdade ou o de formación.', 'vector_social.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (12, 'Intercooperación e comunidade', 'O traballo con outras cooperativas e organizacións da economía social, e o apoio á comunidade local. Achegade a lista de convenios ou de proxectos conxuntos.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (13, 'Resultados do cuestionario', 'O que mostra o cuestionario: os vectores coas respostas máis altas e máis baixas. O gráfico de radar e as respostas están na sección do cuestionario e no informe do cuestionario.', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (14, 'Puntos fortes e aspectos que mellorar', 'O que a cooperativa fai ben e o que debería mellorar, a partir do cuestionario, dos compromisos e dos indicadores.', 'punts_forts_millora.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (15, 'Plan de mellora', 'As accións para o ano seguinte: que, quen, cando, con que recursos e como se medirá o progreso. Podedes achegar o plan nunha folla de cálculo.', 'pla_millora.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (16, 'Comunicación da memoria', 'Como chega a memoria ás persoas socias e aos demais grupos de interese, e como poden enviar os seus comentarios. Achegade o plan de comunicación ou a versión publicada.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (17, 'Táboa de referencias GRI', 'Onde responde cada ítem da memoria aos temas dos estándares GRI de informes de sostibilidade. O campo de anexo ofrece unha táboa en branco para completar.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (18, 'Táboa dos principios da economía social', 'Como aplica a cooperativa cada principio da economía social e onde o mostra a memoria. O campo de anexo ofrece unha táboa para completar.', NULL, 0, '', 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (19, 'Verificación da memoria', 'Quen revisou a memoria, con que fontes e cando a aprobou a asemblea xeral. O campo de anexo ofrece unha lista de comprobación para completar e asinar.', NULL, 0, '', 1, NULL, 0);

-- Questionnaire, stored in vector order (all of vector 1, then 2, then 3) so that the labels of
-- the radar chart follow the positions of the list. preg_cat at most 200 characters, but it must
-- fit a two-line box: keep a translation under about 130. des_cat is shown in a box without a
-- scroll bar: keep it under about 300. The answer starts at 0 and the notes empty.
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (1, 1, 'A cooperativa pechou con resultado positivo a maioría dos seus exercicios económicos recentes?', 'Mirade os resultados dos tres últimos exercicios. Unhas perdas nun ano non son un fracaso se a cooperativa sabe por que se produciron e ten un plan para recuperarse.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (2, 1, 'Explícanselles as contas anuais ás persoas socias con palabras sinxelas antes de que as voten?', 'Pensade nunha reunión, nun breve resumo escrito ou nunha visita da persoa que leva as contas, para que todas as persoas socias poidan entender o que significan as cifras.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (3, 1, 'Revisa as contas unha auditoría externa ou unha comisión de revisión formada por persoas socias?', 'Calquera das dúas formas conta se a revisión se fai cada ano e as súas conclusións se comunican á asemblea xeral.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (4, 1, 'Destina a cooperativa a reservas máis do mínimo que esixe a lei?', 'As reservas protexen o emprego nos anos malos. Comparade o que se destinou a reservas o ano pasado co mínimo legal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (5, 1, 'Repártense os excedentes segundo normas aprobadas pola asemblea xeral?', 'As normas indican que parte vai ás reservas, ao fondo de educación e promoción, ás persoas socias e a outros fins, e coñécense antes de que peche o exercicio.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (6, 1, 'Compra a cooperativa a provedores locais sempre que pode?', 'Local quere dicir o bastante preto para entregar en menos dun día por estrada. Contade as compras do ano segundo o enderezo do provedor.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (7, 1, 'Compra a cooperativa a outras cooperativas e organizacións da economía social?', 'Incluíde cooperativas, mutualidades, empresas sociais e asociacións. A intercooperación é un dos principios cooperativos.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (8, 1, 'Paga a cooperativa aos seus provedores dentro do prazo acordado?', 'Os provedores pequenos dependen de cobrar a tempo. Comparade o prazo medio de pagamento co prazo acordado ou co que fixa a lei.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (9, 1, 'Os prezos da cooperativa cobren uns salarios xustos e os custos reais do seu traballo?', 'Uns prezos demasiado baixos poden gañar clientela, pero poñen en risco as retribucións das persoas socias e o futuro da cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (10, 1, 'Ten a cooperativa o seu diñeiro en banca ética ou cooperativa?', 'A banca ética e a cooperativa prestan a proxectos con fins sociais ou ambientais e publican o que financian.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (11, 2, 'Rexistra a cooperativa a electricidade e o combustible que consome cada ano?', 'As facturas dan as cifras. Anotade as lecturas cada trimestre na mesma unidade, para poder comparar uns anos con outros.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (12, 2, 'Procede de fontes renovables parte da enerxía que consome a cooperativa?', 'Contade a electricidade comprada a unha comercializadora renovable, as placas solares propias e outras fontes limpas.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (13, 2, 'Tomou a cooperativa medidas para consumir menos enerxía no último ano?', 'Por exemplo, un illamento mellor, máquinas e iluminación eficientes, ou apagar os equipos fóra do horario de traballo.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (14, 2, 'Sabe a cooperativa canta auga consome, e tenta consumir menos?', 'Lede o contador ou as facturas. As fugas, as billas e os hábitos de limpeza adoitan ser onde se pode aforrar auga.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (15, 2, 'Sepáranse os residuos en cada lugar de traballo e lévanse ao punto de recollida axeitado?', 'Papel, plásticos, vidro, residuos orgánicos e calquera residuo perigoso, en todos os centros da cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (16, 2, 'Cando compra materiais, escolle a cooperativa materiais reciclados, certificados ou de proximidade?', 'Mirade os materiais principais do ano: que parte era reciclada, levaba unha etiqueta ambiental ou procedía de preto?', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (17, 2, 'Almacénanse, úsanse e elimínanse con seguridade os produtos perigosos?', 'Os produtos de limpeza, as pinturas, os aceites, as baterías e os residuos electrónicos precisan un almacenamento seguro e un xestor autorizado.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (18, 2, 'As persoas socias van traballar a pé, en bicicleta, en transporte público ou compartindo coche?', 'Contade a proporción de días de traballo nos que as persoas chegan ao traballo sen conducir soas.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (19, 2, 'Os produtos e servizos da cooperativa están deseñados para durar, repararse ou reutilizarse?', 'O deseño duradeiro, as pezas de recambio, os servizos de reparación e a reutilización reducen o impacto do que ofrece a cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (20, 2, 'Reciben as persoas socias formación para aforrar recursos e coidar o medio ambiente?', 'Contan unha sesión breve cada ano, unha guía de boas prácticas ou unha persoa responsable do medio ambiente.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (21, 3, 'A maioría das persoas que traballan na cooperativa teñen un contrato estable?', 'Comparade as persoas socias e traballadoras con contrato indefinido ou condición estable de socia co total de persoas que traballaron durante o ano.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (22, 3, 'A diferenza entre o salario máis alto e o máis baixo está acordada e mantense pequena?', 'Dividide o salario anual máis alto entre o máis baixo, para a mesma xornada. Moitas cooperativas acordan un límite nas súas normas.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (23, 3, 'Hai un plan de prevención de riscos laborais, e revísase cada ano?', 'O plan indica os riscos de cada posto, as medidas tomadas e quen é a persoa responsable. Revisádeo despois de calquera accidente.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (24, 3, 'Teñen mulleres e homes as mesmas oportunidades para todos os postos, incluído o consello reitor?', 'Mirade quen ocupa cada tipo de posto, como se escollen as persoas e se o salario é igual por un traballo igual.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (25, 3, 'Poden as persoas adaptar o seu horario para coidar de menores ou de familiares?', 'Os horarios flexibles, os permisos e a redución de xornada axudan as persoas a combinar o traballo coa vida persoal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (26, 3, 'Recibe cada persoa socia e traballadora algunha formación durante o ano?', 'Contade cursos, obradoiros e aprendizaxe no posto, tanto se os paga a cooperativa como se os imparten outras persoas socias.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (27, 3, 'Reciben as persoas socias novas formación sobre os valores e a forma de traballar da cooperativa?', 'Unha sesión de acollida sobre os estatutos, os dereitos e deberes das persoas socias e os principios cooperativos.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (28, 3, 'As persoas que traballan na cooperativa participan nas decisións sobre como se organiza o seu propio traballo?', 'Contan as reunións de equipo, a planificación compartida e as canles abertas para propostas, máis alá da asemblea xeral.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (29, 3, 'Ofrece a cooperativa traballo a persoas con dificultades para atopar emprego?', 'Por exemplo, persoas con discapacidade, persoas que levan moito tempo sen traballo ou persoas novas que buscan o seu primeiro emprego.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (30, 3, 'Participa a cooperativa en proxectos da comunidade local, ou apóiaos?', 'O apoio pode ser diñeiro, horas de voluntariado, a cesión de locais ou prácticas para estudantes.', '', 0);

-- Commitments of the three vectors (1 to 6 economic, 7 to 12 environmental, 13 to 19 social).
-- num_compromis equals id_compromis: indicators and report rows refer to a commitment by it.
-- nom_cat at most 75 characters; des_cat is shown in a box without a scroll bar (keep it under
-- about 300 characters); prac_cat, the good practices, has one practice per line. Value, mark and
-- notes start at 0, 0 and empty.
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (1, 1, 1, 'Viabilidade económica da cooperativa',
    'A cooperativa mantén a súa actividade e os seus empregos ao longo do tempo: ingresa o suficiente para cubrir os seus custos, inviste no seu futuro e pode afrontar un ano malo sen poñer en risco as persoas socias.',
    'Elaborar un orzamento cada ano e comparalo coas cifras reais cada trimestre.
Manter os ingresos do cliente máis grande por debaixo dun terzo do total.
Aprobar na asemblea xeral un plan para os tres anos seguintes.
Acumular reservas nos anos bos.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (2, 2, 1, 'Reparto xusto dos excedentes',
    'Os excedentes do ano repártense segundo normas claras que aproba a asemblea xeral, equilibrando o retorno das persoas socias, as reservas e o fondo de educación e promoción.',
    'Publicar as normas de reparto antes da asemblea que as vota.
Destinar parte dos excedentes a reservas irrepartibles.
Usar o fondo de educación e promoción para a formación e para a comunidade.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (3, 3, 1, 'Compras locais e á economía social',
    'A cooperativa gasta o seu diñeiro onde reforza a economía local e outras organizacións que comparten os seus valores.',
    'Manter unha lista de provedores locais e da economía social, e revisala cada ano.
Pedir orzamento a unha cooperativa antes de comprar a outro tipo de empresa.
Unirse a grupos de compra con outras cooperativas.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (4, 4, 1, 'Contas transparentes e abertas a todas as persoas socias',
    'Todas as persoas socias poden ver e entender as contas, e revísaas alguén independente das persoas que as levan.',
    'Enviar as contas e unha breve explicación a todas as persoas socias antes da asemblea.
Organizar unha xornada de contas abertas unha vez ao ano.
Facer auditar as contas ou que as revise unha comisión de persoas socias.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (5, 5, 1, 'Prezos xustos e pagamento puntual',
    'A cooperativa fixa prezos que cobren salarios xustos e custos reais, e paga a tempo aos seus provedores, como espera que lle paguen a ela.',
    'Calcular o custo completo de cada produto ou servizo, incluídos uns salarios xustos.
Pagar aos provedores pequenos en menos de trinta días.
Explicar o prezo á clientela cando é máis alto que o do mercado.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (6, 6, 1, 'Finanzas éticas',
    'Os aforros e os préstamos da cooperativa apoian unha economía ao servizo das persoas: o seu diñeiro está en bancos que invisten en proxectos sociais e ambientais.',
    'Abrir unha conta nunha entidade de banca ética ou cooperativa.
Levar alí pouco a pouco os aforros e a conta corrente principal.
Facerse socia da entidade e participar nas súas asembleas.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (7, 7, 2, 'Aforro enerxético e enerxías renovables',
    'A cooperativa sabe canta enerxía consome, consome menos cada ano e obtén unha parte cada vez maior de fontes renovables.',
    'Anotar as lecturas do contador cada trimestre.
Apagar máquinas, luces e calefacción fóra do horario de traballo.
Escoller unha comercializadora de electricidade renovable ou instalar placas solares.
Comprar equipos eficientes cando haxa que substituír algún.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (8, 8, 2, 'Uso responsable da auga',
    'A cooperativa mide a auga que consome e evita desperdiciala, nas súas instalacións e na súa actividade.',
    'Ler o contador cada trimestre e buscar fugas.
Instalar billas e cisternas que aforren auga.
Reutilizar a auga cando a actividade o permita.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (9, 9, 2, 'Menos residuos, mellor separados e reciclados',
    'A cooperativa xera menos residuos cada ano, separa os que xera e asegúrase de que cada tipo chega ao tratamento axeitado.',
    'Poñer colectores para cada tipo de residuo en cada lugar de traballo.
Pedir aos provedores que recollan os envases.
Entregar os residuos perigosos a un xestor autorizado e gardar os xustificantes.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (10, 10, 2, 'Transporte sostible de persoas e mercadorías',
    'As mercadorías e as persoas desprázanse da forma máis limpa que permite a actividade, e os vehículos da cooperativa percorren menos quilómetros.',
    'Planificar as rutas de reparto para percorrer menos quilómetros.
Fomentar que se vaia traballar a pé, en bicicleta, en transporte público ou compartindo coche.
Escoller vehículos de baixas emisións cando se renove a frota.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (11, 11, 2, 'Materiais responsables e produtos duradeiros',
    'A cooperativa escolle materiais de baixo impacto e deseña produtos e servizos que duran, que se poden reparar e que se poden reutilizar.',
    'Preferir materiais reciclados, certificados ou de proximidade.
Ofrecer reparacións e pezas de recambio do que vende a cooperativa.
Deseñar envases que se poidan reutilizar ou reciclar.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (12, 12, 2, 'Formación e sensibilización ambiental',
    'As persoas socias e traballadoras coñecen o impacto ambiental do seu traballo e como reducilo, e a cooperativa comparte o que aprende.',
    'Organizar cada ano unha sesión breve sobre o medio ambiente.
Redactar unha guía de boas prácticas e entregala a cada persoa socia nova.
Nomear unha persoa responsable das cifras ambientais.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (13, 13, 3, 'Emprego estable e de calidade',
    'A cooperativa ofrece empregos estables con salarios xustos e horarios razoables, e mantén pequena a diferenza entre o salario máis alto e o máis baixo.',
    'Ofrecer ás persoas traballadoras facerse socias despois dun período de proba.
Acordar un límite para a diferenza entre o salario máis alto e o máis baixo.
Reservar os contratos temporais para os picos reais de traballo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (14, 14, 3, 'Saúde e seguridade no traballo',
    'A cooperativa prevén os riscos de cada posto, aprende de cada accidente e coida a saúde das persoas que traballan nela.',
    'Revisar o plan de prevención de riscos cada ano e despois de calquera accidente.
Formar cada persoa nova nos riscos do seu posto.
Facilitar equipos de protección e comprobar que se usan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (15, 15, 3, 'Igualdade de oportunidades e diversidade',
    'Mulleres e homes teñen as mesmas oportunidades para todos os postos e o mesmo salario por un traballo de igual valor, e a cooperativa acolle persoas de todas as orixes.',
    'Aprobar un plan de igualdade con obxectivos anuais.
Revisar o equilibrio entre mulleres e homes no consello reitor.
Ofrecer emprego a persoas que teñen dificultades para atopalo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (16, 16, 3, 'Equilibrio entre o traballo e a vida persoal',
    'As persoas poden combinar o seu traballo coa vida familiar e persoal grazas a horarios flexibles, permisos e redución de xornada.',
    'Acordar horarios flexibles de entrada e de saída.
Responder por escrito a cada solicitude de permiso ou de redución de xornada.
Evitar as reunións fóra do horario de traballo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (17, 17, 3, 'Formación e educación cooperativa',
    'Cada persoa socia e traballadora aprende durante o ano, e as persoas socias novas aprenden como funciona unha cooperativa e que valores defende.',
    'Elaborar cada ano un plan de formación a partir das necesidades que expresan as persoas.
Fixar un orzamento de formación por persoa.
Ofrecer a cada persoa socia nova unha sesión de acollida sobre os estatutos e os principios cooperativos.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (18, 18, 3, 'Participación das persoas socias nas decisións',
    'As persoas socias gobernan a cooperativa de forma democrática, e as persoas que traballan nela participan nas decisións sobre o seu propio traballo.',
    'Enviar a documentación da asemblea con bastante antelación.
Celebrar reunións de equipo periódicas e levantar acta.
Facer rotar os cargos do consello reitor.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (19, 19, 3, 'Compromiso coa comunidade local',
    'A cooperativa forma parte do lugar onde traballa: apoia proxectos locais, colabora con escolas e asociacións e comparte o seu coñecemento.',
    'Destinar parte do fondo de educación e promoción a proxectos locais.
Ofrecer prácticas a estudantes.
Participar en redes locais da economía social.',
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
VALUES (1, 1, 1, 1, 'Facturación e resultado do ano',
    'Ingresos por vendas e servizos, e resultado antes de impostos, ao peche de cada exercicio.',
    2, 0, 1, 0, 2, 'Euros', 'Ano', 'Facturación', 'Resultado', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (2, 1, 1, 2, 'Fondos propios sobre o activo total',
    'Canto do que posúe a cooperativa se financia con fondos propios (capital e reservas) e non con débeda.',
    6, 0, 0, 0, 2, 'Porcentaxe', 'Ano', 'Activo total', 'Fondos propios', 'Débedas e outro financiamento', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (3, 1, 1, 3, 'Plan trienal aprobado pola asemblea',
    'Verde cando hai un plan para os tres anos seguintes aprobado e en vigor, ámbar mentres se prepara, vermello cando non hai ningún.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (4, 1, 2, 1, 'Reparto dos excedentes',
    'Como se repartiron os excedentes do último exercicio.',
    5, 0, 1, 1, 4, 'Euros', 'Destino', 'Reservas', 'Fondo de educación e promoción', 'Persoas socias', 'Outros fins', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (5, 1, 2, 2, 'Normas de reparto aprobadas pola asemblea',
    'Verde cando a asemblea xeral aprobou normas escritas para repartir os excedentes.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (6, 1, 3, 1, 'Compras segundo a orixe',
    'Compras do ano segundo onde está o provedor: local (a menos dun día por estrada), na rexión ou máis lonxe.',
    4, 0, 1, 0, 3, 'Euros', 'Ano', 'Locais', 'Rexionais', 'Outras', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (7, 1, 3, 2, 'Compras a provedores da economía social',
    'A parte do total de compras que se fixo a cooperativas e a outras organizacións da economía social.',
    6, 0, 0, 1, 2, 'Porcentaxe', 'Ano', 'Total de compras', 'Economía social', 'Outros provedores', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (8, 1, 4, 1, 'Contas auditadas ou revisadas',
    'Verde cando as contas do ano foron auditadas ou revisadas por unha comisión de persoas socias, ámbar cando a revisión está en curso.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (9, 1, 4, 2, 'Contas enviadas a todas as persoas socias antes da asemblea',
    'Verde cando todas as persoas socias recibiron as contas e a súa explicación antes da asemblea que as votou.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (10, 1, 5, 1, 'Prazo medio de pagamento aos provedores',
    'O número medio de días entre unha factura e o seu pagamento, para todo o ano.',
    3, 0, 1, 0, 1, 'Días', 'Ano', 'Días', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (11, 1, 5, 2, 'Facturas pagadas con atraso',
    'Facturas recibidas no ano, e cantas delas se pagaron despois da data acordada.',
    2, 0, 0, 0, 2, 'Facturas', 'Ano', 'Recibidas', 'Pagadas con atraso', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (12, 1, 6, 1, 'Diñeiro depositado en banca ética ou cooperativa',
    'A parte dos depósitos da cooperativa que está en banca ética ou cooperativa, ao peche de cada ano.',
    6, 0, 0, 1, 2, 'Porcentaxe', 'Ano', 'Total de depósitos', 'Banca ética ou cooperativa', 'Outros bancos', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (13, 1, 6, 2, 'Socia dunha entidade de banca ética ou cooperativa',
    'Verde cando a cooperativa é socia dunha entidade de banca ética ou cooperativa.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (14, 2, 7, 1, 'Enerxía consumida',
    'Electricidade, gas e combustible consumidos no período, todo en quilovatios hora.',
    4, 0, 1, 0, 3, 'kWh', 'Período', 'Electricidade', 'Gas', 'Combustible', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (15, 2, 7, 2, 'Enerxía por fonte no último período',
    'Como se repartiu por fontes a enerxía consumida no último período.',
    5, 0, 1, 0, 5, 'kWh', 'Fonte', 'Subministración renovable', 'Outra subministración', 'Placas solares propias', 'Gas', 'Combustible', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (16, 2, 7, 3, 'Plan de aforro enerxético en vigor',
    'Verde cando está en vigor un plan con medidas para consumir menos enerxía, ámbar mentres se prepara.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (17, 2, 8, 1, 'Auga consumida',
    'Metros cúbicos de auga consumidos en cada período, segundo o contador ou as facturas.',
    3, 0, 1, 0, 1, 'm³', 'Período', 'Metros cúbicos', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (18, 2, 8, 2, 'Billas e cisternas de aforro de auga instaladas',
    'Verde cando todas as billas e cisternas aforran auga, ámbar cando o fan algunhas.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (19, 2, 9, 1, 'Residuos por tipo',
    'Quilogramos de residuos xerados no ano, por tipo.',
    2, 0, 1, 0, 4, 'kg', 'Ano', 'Papel e cartón', 'Plásticos', 'Orgánicos', 'Outros', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (20, 2, 9, 2, 'Residuos separados para reciclar',
    'A parte do total de residuos que se separou e se levou a reciclar.',
    6, 0, 1, 0, 2, 'Porcentaxe', 'Ano', 'Total de residuos', 'Separados', 'Non separados', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (21, 2, 9, 3, 'Residuos perigosos entregados a un xestor autorizado',
    'Verde cando todos os residuos perigosos do ano foron a un xestor autorizado e se gardan os xustificantes.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (22, 2, 10, 1, 'Quilómetros percorridos polos vehículos da cooperativa',
    'Quilómetros percorridos no ano polas furgonetas e os coches da cooperativa.',
    3, 0, 1, 0, 2, 'km', 'Ano', 'Furgonetas', 'Coches', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (23, 2, 10, 2, 'Desprazamentos ao traballo sen coche privado',
    'A parte dos desprazamentos ao traballo feitos a pé ou en bicicleta, e en transporte público, sobre o total dunha semana de mostra.',
    6, 0, 0, 0, 3, 'Porcentaxe', 'Ano', 'Total de desprazamentos', 'A pé ou en bicicleta', 'En transporte público', 'En coche privado', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (24, 2, 11, 1, 'Compras de materiais reciclados, certificados ou locais',
    'Diñeiro gastado no ano en materiais reciclados ou certificados, e en materiais de provedores locais.',
    4, 0, 1, 0, 2, 'Euros', 'Ano', 'Reciclados ou certificados', 'Locais', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (25, 2, 11, 2, 'Produtos reparados ou reutilizados',
    'Unidades que a cooperativa reparou ou ás que deu un segundo uso no ano.',
    2, 0, 0, 0, 1, 'Unidades', 'Ano', 'Unidades', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (26, 2, 12, 1, 'Horas de formación ambiental',
    'Horas de formación sobre o medio ambiente recibidas no ano polas persoas socias e traballadoras, en total.',
    3, 0, 0, 0, 1, 'Horas', 'Ano', 'Horas', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (27, 2, 12, 2, 'Guía de boas prácticas ambientais distribuída',
    'Verde cando todas as persoas socias recibiron a guía de boas prácticas ambientais da cooperativa.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (28, 3, 13, 1, 'Persoas que traballan na cooperativa por tipo de contrato',
    'Persoas que traballaban na cooperativa ao peche do ano, por tipo de contrato.',
    4, 0, 1, 1, 3, 'Persoas', 'Ano', 'Persoas socias', 'Persoal indefinido', 'Persoal temporal', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (29, 3, 13, 2, 'Contratos indefinidos',
    'A parte do total de contratos que son indefinidos, incluídas as persoas socias.',
    6, 0, 1, 0, 2, 'Porcentaxe', 'Ano', 'Total de contratos', 'Indefinidos', 'Temporais', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (30, 3, 13, 3, 'Relación entre o salario máis alto e o máis baixo',
    'O salario anual máis alto dividido entre o máis baixo, para a mesma xornada.',
    3, 0, 1, 1, 1, 'Veces', 'Ano', 'Relación', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (31, 3, 14, 1, 'Accidentes de traballo e días perdidos',
    'Accidentes de traballo no ano e as xornadas perdidas por eles.',
    2, 0, 1, 0, 2, 'Número', 'Ano', 'Accidentes', 'Días perdidos', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (32, 3, 14, 2, 'Plan de prevención de riscos revisado este ano',
    'Verde cando o plan de prevención de riscos se revisou este ano, ámbar cando a revisión está en curso.',
    1, 0, 1, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (33, 3, 15, 1, 'Mulleres entre as persoas socias',
    'A proporción de mulleres sobre o total de persoas socias, ao peche de cada ano.',
    6, 0, 0, 1, 2, 'Porcentaxe', 'Ano', 'Total de persoas socias', 'Mulleres', 'Outras persoas socias', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (34, 3, 15, 2, 'Consello reitor por xénero',
    'As persoas que forman o consello reitor en exercicio, por xénero.',
    5, 0, 1, 1, 2, 'Persoas', 'Xénero', 'Mulleres', 'Homes', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (35, 3, 15, 3, 'Persoas por grupo de idade',
    'Persoas socias e traballadoras ao peche de cada ano, por grupo de idade.',
    4, 0, 1, 0, 5, 'Persoas', 'Ano', 'Menos de 25', 'De 25 a 34', 'De 35 a 44', 'De 45 a 54', '55 e máis', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (36, 3, 15, 4, 'Plan de igualdade en vigor',
    'Verde mentres está en vigor un plan de igualdade con obxectivos anuais, ámbar mentres se prepara.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (37, 3, 16, 1, 'Solicitudes de horario flexible ou de permiso',
    'Solicitudes de horario flexible, permiso ou redución de xornada feitas no ano, e cantas se concederon.',
    2, 0, 1, 0, 2, 'Solicitudes', 'Ano', 'Solicitadas', 'Concedidas', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (38, 3, 17, 1, 'Horas de formación por colectivo',
    'Horas de formación recibidas no ano, en total para cada colectivo.',
    3, 0, 1, 1, 4, 'Horas', 'Ano', 'Persoas socias', 'Persoas traballadoras', 'Consello reitor', 'Persoas socias novas', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (39, 3, 17, 2, 'Orzamento de formación por persoa',
    'Diñeiro gastado en formación no ano, dividido entre o número de persoas socias e traballadoras.',
    3, 0, 0, 0, 1, 'Euros', 'Ano', 'Euros por persoa', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (40, 3, 17, 3, 'Formación de acollida para as persoas socias novas',
    'Verde cando todas as persoas que se fixeron socias este ano recibiron a sesión de acollida.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (41, 3, 18, 1, 'Asistencia á asemblea xeral',
    'A proporción de persoas socias que asistiron, en persoa ou por delegación, á asemblea xeral ordinaria do ano.',
    6, 0, 0, 1, 2, 'Porcentaxe', 'Ano', 'Total de persoas socias', 'Asistentes', 'Non asistentes', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (42, 3, 18, 2, 'Reunións de equipo celebradas',
    'Reunións dos equipos de traballo celebradas no ano, con acta.',
    3, 0, 0, 0, 1, 'Reunións', 'Ano', 'Reunións', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (43, 3, 19, 1, 'Diñeiro achegado a proxectos locais',
    'Diñeiro achegado no ano a proxectos da comunidade local, do fondo de educación e promoción ou doutra orixe.',
    2, 0, 1, 1, 1, 'Euros', 'Ano', 'Euros', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (44, 3, 19, 2, 'Horas de voluntariado e de prácticas',
    'Horas que as persoas socias dedicaron no ano como voluntarias a proxectos locais, e horas de prácticas ofrecidas a estudantes.',
    4, 0, 0, 1, 2, 'Horas', 'Ano', 'Voluntariado', 'Prácticas', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (45, 3, 19, 3, 'Convenios con escolas e asociacións locais',
    'Verde cando a cooperativa ten polo menos un convenio en vigor cunha escola ou cunha asociación local.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estado', NULL, NULL, NULL, NULL, NULL, '');

-- GRI codes of the indicators whose gri flag is 1 (id_indicador holds k_indicador). Each text is
-- the code followed by a short name of the topic, at most 50 characters; translate the name only.
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (1, 'GRI 201-1 Valor económico xerado e distribuído');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (4, 'GRI 201-1 Valor económico distribuído');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (6, 'GRI 204-1 Gasto en provedores locais');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (10, 'GRI 2-6 Cadea de valor e relacións comerciais');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (14, 'GRI 302-1 Enerxía consumida na organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (15, 'GRI 302-1 Enerxía consumida na organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (17, 'GRI 303-5 Auga consumida');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (19, 'GRI 306-3 Residuos xerados');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (20, 'GRI 306-4 Residuos non destinados a eliminación');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 305-1 Emisións directas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 302-1 Enerxía consumida na organización');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (24, 'GRI 301-2 Materiais reciclados utilizados');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 2-7 Persoas empregadas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 401-1 Incorporacións e saídas de persoas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (29, 'GRI 2-7 Persoas empregadas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (30, 'GRI 2-21 Relación entre salario máximo e mínimo');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (31, 'GRI 403-9 Lesións no traballo');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (32, 'GRI 403-1 Sistema de saúde e seguridade');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (34, 'GRI 405-1 Diversidade dos órganos de goberno');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (35, 'GRI 405-1 Diversidade das persoas empregadas');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (37, 'GRI 401-3 Permiso parental');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (38, 'GRI 404-1 Horas de formación por persoa');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (43, 'GRI 413-1 Traballo coas comunidades locais');

-- Social-economy principles that the indicators whose identitari flag is 1 bear witness to
-- (id_indicador holds k_indicador), at most 50 characters each.
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Participación económica das persoas socias', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Reinvestimento dos excedentes', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático por parte das persoas socias', 5);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cooperación entre cooperativas', 7);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Transparencia cara ás persoas socias', 9);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Finanzas ao servizo das persoas', 12);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Coidado do medio ambiente', 16);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Coidado do medio ambiente', 27);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Primacía das persoas sobre o capital', 28);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Reparto xusto da riqueza', 30);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdade de oportunidades', 33);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdade de oportunidades', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático por parte das persoas socias', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualdade de oportunidades', 36);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educación, formación e información', 38);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educación, formación e información', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Adhesión voluntaria e aberta', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democrático por parte das persoas socias', 41);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interese pola comunidade', 43);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interese pola comunidade', 44);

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
