-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- Catalan edition of the vek_dalu database: the rows loaded after db/schema.sql into vek_cat.
-- Translated from the English master db/content/eng.sql: rows, keys and values are the same.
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
-- of a vector's commitments, so it is the plain word for vector. Rows marked "(no s'utilitza)"
-- are read by no window but hold their place. Rows 52, 86 to 90 and 98 to 100 are messages of
-- our own (see db/README.md).
INSERT INTO t_literals (id_literal, l_cat) VALUES (1, 'Autoavaluació de responsabilitat social'); -- program title (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (2, 'Avaluació'); -- evaluation frame caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (3, 'Informació'); -- information pages caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (4, 'Introducció'); -- introduction page title and button
INSERT INTO t_literals (id_literal, l_cat) VALUES (5, 'Què és?'); -- page: what social responsibility is
INSERT INTO t_literals (id_literal, l_cat) VALUES (6, 'Termes'); -- page: glossary
INSERT INTO t_literals (id_literal, l_cat) VALUES (7, 'Metodologia'); -- page: methodology
INSERT INTO t_literals (id_literal, l_cat) VALUES (8, 'Mesura'); -- page: how it is measured (title and button)
INSERT INTO t_literals (id_literal, l_cat) VALUES (9, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (10, 'Ítems'); -- evaluation items button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (11, 'Ambiental'); -- name of vector 2
INSERT INTO t_literals (id_literal, l_cat) VALUES (12, 'Social'); -- name of vector 3
INSERT INTO t_literals (id_literal, l_cat) VALUES (13, 'Econòmic'); -- name of vector 1
INSERT INTO t_literals (id_literal, l_cat) VALUES (14, 'Vector'); -- vector label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (15, 'Pregunta'); -- question label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (16, 'Valor'); -- answer or commitment value, 0 to 3; header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (17, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (18, 'Descripció'); -- description label
INSERT INTO t_literals (id_literal, l_cat) VALUES (19, 'Notes'); -- notes label; also labels the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (20, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (21, 'Compromís'); -- commitment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (22, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (23, 'Bones pràctiques'); -- label of the good practices of a commitment
INSERT INTO t_literals (id_literal, l_cat) VALUES (24, 'Notes de l''indicador'); -- notes dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (25, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (26, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (27, 'Data'); -- date label; first header of the report value tables
INSERT INTO t_literals (id_literal, l_cat) VALUES (28, 'Introducció'); -- evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (29, 'Qüestionari'); -- questionnaire button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (30, 'Compromisos'); -- commitments button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (31, 'No aplicable'); -- not-applicable label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (32, 'Indicador'); -- indicator name label in the value dialog
INSERT INTO t_literals (id_literal, l_cat) VALUES (33, 'Economia social'); -- social-economy reference flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (34, 'GRI'); -- GRI code flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (35, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (36, 'Indicador'); -- indicator name label in the indicator detail
INSERT INTO t_literals (id_literal, l_cat) VALUES (37, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (38, 'Valor de l''indicador'); -- value dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (39, 'Informes'); -- reports button and report window titles
INSERT INTO t_literals (id_literal, l_cat) VALUES (40, 'Nom'); -- company field: name
INSERT INTO t_literals (id_literal, l_cat) VALUES (41, 'Adreça'); -- company field: address
INSERT INTO t_literals (id_literal, l_cat) VALUES (42, 'Localitat'); -- company field: town
INSERT INTO t_literals (id_literal, l_cat) VALUES (43, 'Naturalesa de l''empresa'); -- company field: nature of the enterprise
INSERT INTO t_literals (id_literal, l_cat) VALUES (44, 'Forma jurídica'); -- company field: legal form
INSERT INTO t_literals (id_literal, l_cat) VALUES (45, 'Nombre de treballadors'); -- company field: number of workers
INSERT INTO t_literals (id_literal, l_cat) VALUES (46, 'Telèfon'); -- company field: telephone
INSERT INTO t_literals (id_literal, l_cat) VALUES (47, 'Fax'); -- company field: fax
INSERT INTO t_literals (id_literal, l_cat) VALUES (48, 'Correu electrònic'); -- company field: e-mail
INSERT INTO t_literals (id_literal, l_cat) VALUES (49, 'Web'); -- company field: web
INSERT INTO t_literals (id_literal, l_cat) VALUES (50, 'Ítem'); -- item label
INSERT INTO t_literals (id_literal, l_cat) VALUES (51, 'Adjunt'); -- attachment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (52, 'No s''ha pogut llegir aquest document; no se sobreescriurà.'); -- message: unreadable document kept
INSERT INTO t_literals (id_literal, l_cat) VALUES (53, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (54, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (55, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (56, 'Com es mesura'); -- heading of the measurement page
INSERT INTO t_literals (id_literal, l_cat) VALUES (57, 'L''avaluació, pas a pas'); -- heading of the evaluation introduction
INSERT INTO t_literals (id_literal, l_cat) VALUES (58, 'Verd'); -- traffic light: green (stored 2)
INSERT INTO t_literals (id_literal, l_cat) VALUES (59, 'Ambre'); -- traffic light: amber (stored 1)
INSERT INTO t_literals (id_literal, l_cat) VALUES (60, 'Vermell'); -- traffic light: red (stored 0)
INSERT INTO t_literals (id_literal, l_cat) VALUES (61, 'Resum del compromís i indicadors'); -- tooltip: open the commitment summary
INSERT INTO t_literals (id_literal, l_cat) VALUES (62, 'Tornar i conservar els canvis'); -- tooltip: back button (saves where there is something to save)
INSERT INTO t_literals (id_literal, l_cat) VALUES (63, 'Cancel·lar: sortir sense desar'); -- tooltip: cancel button
INSERT INTO t_literals (id_literal, l_cat) VALUES (64, 'Afegir un valor nou'); -- tooltip: new value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (65, 'Triar un fitxer per adjuntar'); -- tooltip: attach button
INSERT INTO t_literals (id_literal, l_cat) VALUES (66, 'Obrir el fitxer adjunt'); -- tooltip: open attachment button
INSERT INTO t_literals (id_literal, l_cat) VALUES (67, 'Esborrar aquest valor'); -- tooltip: delete value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (68, 'Desar el document'); -- tooltip: save the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (69, 'Índex'); -- heading of the report contents table
INSERT INTO t_literals (id_literal, l_cat) VALUES (70, 'Com funciona l''avaluació'); -- tooltip: evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (71, 'Els ítems de la memòria'); -- tooltip: items button
INSERT INTO t_literals (id_literal, l_cat) VALUES (72, 'Respondre el qüestionari'); -- tooltip: questionnaire button
INSERT INTO t_literals (id_literal, l_cat) VALUES (73, 'Puntuar els compromisos de cada vector'); -- tooltip: commitments button
INSERT INTO t_literals (id_literal, l_cat) VALUES (74, 'Memòria completa'); -- tooltip of the reports button; full report button and heading
INSERT INTO t_literals (id_literal, l_cat) VALUES (75, 'Accessibilitat'); -- menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (76, 'Ajuda'); -- tooltip of the help buttons; help menu
INSERT INTO t_literals (id_literal, l_cat) VALUES (77, 'Alt contrast'); -- menu item and option
INSERT INTO t_literals (id_literal, l_cat) VALUES (78, 'Crèdits'); -- about menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (79, 'Criteris d''accessibilitat'); -- menu item and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (80, 'Valor no desat'); -- title: zero first value of a percentage indicator
INSERT INTO t_literals (id_literal, l_cat) VALUES (81, 'El primer valor no pot ser 0; els altres en són parts.'); -- text of that message
INSERT INTO t_literals (id_literal, l_cat) VALUES (82, 'Sortir del programa'); -- tooltip: exit button
INSERT INTO t_literals (id_literal, l_cat) VALUES (83, 'Estat'); -- report: traffic-light state line
INSERT INTO t_literals (id_literal, l_cat) VALUES (84, 'Informe del qüestionari'); -- questionnaire report button and title
INSERT INTO t_literals (id_literal, l_cat) VALUES (85, 'Resposta'); -- questionnaire report: answer line
INSERT INTO t_literals (id_literal, l_cat) VALUES (86, 'No s''ha desat'); -- message title: a save failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (87, 'No s''han pogut desar els canvis. La base de dades diu:'); -- message text: a save failed (error text follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (88, 'El registre ha canviat o ja no hi és; no s''ha desat res.'); -- message: the row shown changed or is gone
INSERT INTO t_literals (id_literal, l_cat) VALUES (89, 'El fitxer adjunt no existeix.'); -- message: missing attachment
INSERT INTO t_literals (id_literal, l_cat) VALUES (90, 'El programa no s''ha pogut reiniciar. Torneu-lo a iniciar.'); -- message: restart failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (91, 'Idioma'); -- language menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (92, 'Aquest indicador no s''aplica a la cooperativa.'); -- report: indicator not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (93, 'Aquest compromís no s''aplica a la cooperativa.'); -- report: commitment not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (94, 'Per a cooperatives: econòmica, ambiental i social'); -- program subtitle (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (95, 'Amb el suport de'); -- about window: first logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (96, 'En col·laboració amb'); -- about window: second logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (97, 'Desenvolupat per'); -- about window: maker
INSERT INTO t_literals (id_literal, l_cat) VALUES (98, 'No s''ha pogut escriure o obrir l''informe.'); -- message: report document failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (99, 'Adjunt que no s''ha pogut inserir:'); -- report line before an attachment name
INSERT INTO t_literals (id_literal, l_cat) VALUES (100, 'El camí és massa llarg per a aquest camp; no s''ha canviat.'); -- message: chosen path too long
INSERT INTO t_literals (id_literal, l_cat) VALUES (101, 'El document no s''ha llegit sencer: només es pot llegir.'); -- message: a document not read whole opens read-only
INSERT INTO t_literals (id_literal, l_cat) VALUES (102, 'No s''ha pogut desar l''idioma triat:'); -- message: the language chosen was not stored; the reason follows
INSERT INTO t_literals (id_literal, l_cat) VALUES (103, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (104, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (105, 'La data no és vàlida; escriviu-la com dd/mm/aaaa.'); -- message: a typed date is no real date, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (106, 'Trieu primer un color del semàfor.'); -- message: a traffic light saved with no colour chosen
INSERT INTO t_literals (id_literal, l_cat) VALUES (107, 'No queda cap clau per a un valor nou; no s''ha desat.'); -- message: the value keys are used up, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (108, 'No s''han pogut llegir les dades.'); -- message: a window's opening read failed (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (109, 'S''ha perdut la connexió i no s''ha pogut restablir.'); -- message line: the connection to the database was lost and could not be made again
INSERT INTO t_literals (id_literal, l_cat) VALUES (110, 'Connexió perduda'); -- message title: the connection was lost during a save
INSERT INTO t_literals (id_literal, l_cat) VALUES (111, 'S''ha perdut la connexió en desar, però s''ha desat.'); -- message: the connection was lost at a save's commit, and the changes are stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (112, 'S''ha perdut la connexió en desar; no s''ha desat res.'); -- message: the connection was lost at a save's commit, and nothing is stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (113, 'Part d''aquest document no es pot mostrar aquí i es conserva.'); -- message: the item document holds content the page cannot show; it stays in the file
INSERT INTO t_literals (id_literal, l_cat) VALUES (114, 'Desar treu del fitxer el que no es pot mostrar. Voleu desar?'); -- question: a save would write the item document without the content it cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (115, 'Un text és massa llarg per al seu camp; escurceu-lo.'); -- message: an edited text is longer than its field allows, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (116, 'Desa sense això'); -- answer: save the document without that content
INSERT INTO t_literals (id_literal, l_cat) VALUES (117, 'Deixa el fitxer com és'); -- answer: write nothing, keep the file as it is
INSERT INTO t_literals (id_literal, l_cat) VALUES (118, 'Contingut no mostrat'); -- title of the note and question about content the item page cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (119, 'No hi ha cap programa registrat per obrir aquest fitxer:'); -- message: no program is registered for the file (the path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (120, 'No s''ha pogut iniciar el programa d''aquest fitxer:'); -- message: the file's program could not start (path and reason follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (121, 'L''informe s''ha desat, però no s''ha pogut obrir:'); -- message: the report was written but not opened (its path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (122, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (123, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (124, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (125, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (126, 'Desat en part'); -- message title: only part of an item save was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (127, 'El document s''ha desat.'); -- item save: the document file was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (128, 'El document no s''ha desat.'); -- item save: the document file was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (129, 'L''adjunt s''ha desat.'); -- item save: the attachment field was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (130, 'L''adjunt no s''ha desat.'); -- item save: the attachment field was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (131, 'No s''ha pogut escriure el fitxer del document:'); -- heading of the file error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (132, 'La base de dades diu:'); -- heading of the database error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (133, 'Aquest valor no és un nombre; no s''ha desat res:'); -- message: a value field's text is no number, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (134, 'Nombre massa gran o massa petit; no s''ha desat res:'); -- message: a value field's number is beyond a double's range, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (135, 'Escriviu els nombres com 1.280.000,5 o -2,5e3.'); -- line under message 133: the edition's number form
INSERT INTO t_literals (id_literal, l_cat) VALUES (136, 'No s''ha pogut llegir aquest indicador; no s''ha desat res.'); -- message: the value dialog's indicator could not be read, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (137, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (138, 'Canvis sense desar'); -- message title: a window being left holds unsaved edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (139, 'Aquesta finestra té canvis sense desar. Els voleu desar?'); -- question: the window holds unsaved edits; save them before leaving?
INSERT INTO t_literals (id_literal, l_cat) VALUES (140, 'Desa'); -- answer to the unsaved-edits question: save, then leave
INSERT INTO t_literals (id_literal, l_cat) VALUES (141, 'Descarta'); -- answer to the unsaved-edits question: leave without the edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (142, 'Continua editant'); -- answer to the unsaved-edits question: stay in the window
INSERT INTO t_literals (id_literal, l_cat) VALUES (143, 'No s''ha llegit'); -- message title: a window's opening read failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (144, 'Aquest registre no s''ha pogut llegir; no s''hi desarà res.'); -- message: the opening read failed, nothing will be stored over the record (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (145, 'El registre no s''ha llegit, així que no s''hi ha desat res.'); -- message: a save of a window whose opening read failed stored nothing
INSERT INTO t_literals (id_literal, l_cat) VALUES (146, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (147, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (148, 'Document de l''ítem que no s''ha pogut inserir:'); -- report line before the name of an item document that could not be inserted
INSERT INTO t_literals (id_literal, l_cat) VALUES (149, '(no s''utilitza)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (150, '(no s''utilitza)'); -- spare

-- Settings. The second row in key order is the high-contrast flag: '0' normal colours, '1' high
-- contrast. The program reads no other row.
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (1, 'Versió d''aquest contingut', '1');
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'Alt contrast: 1 activat, 0 desactivat', '0');

-- Long texts, by position in key order: 1 the introduction of the report screen (its box has no
-- scroll bar: keep it to about 300 characters), 2 the explanation shown by the high-contrast window,
-- 3 the accessibility criteria. The keys sort in that order.
INSERT INTO t_textes (id_textes, textes) VALUES ('01_report', 'La memòria completa reuneix en un sol document els ítems, les dades de l''empresa, els compromisos i els indicadors amb els seus gràfics, i s''obre amb el vostre processador de textos. L''informe del qüestionari conté les respostes i el gràfic de radar. Llegiu-los abans de compartir-los.');
INSERT INTO t_textes (id_textes, textes) VALUES ('02_high_contrast', 'L''alt contrast mostra les pantalles en blanc i negre, amb botons senzills i sense imatges de fons, per a les persones que perceben malament els contrastos febles o que treballen amb molta llum.
El programa es torna a iniciar per aplicar el canvi. L''opció es conserva per a aquesta edició lingüística.');
INSERT INTO t_textes (id_textes, textes) VALUES ('03_accessibility', 'Com pot fer servir tothom aquest programa
1. Cada botó té un text emergent que diu què fa, i els lectors de pantalla el llegeixen com a nom del botó.
2. Tots els textos de les pantalles surten dels textos propis de l''edició, de manera que cada edició es llegeix en un sol idioma.
3. L''alt contrast substitueix els colors de totes les pantalles pel blanc i el negre.
4. En alt contrast, les imatges dels botons de secció se substitueixen per unes de senzilles.
5. Les finestres es poden fer servir només amb el teclat: la tecla de tabulació passa d''un control a un altre en un ordre fix.
6. El botó d''ajuda de cada finestra obre l''ajuda d''aquesta edició.
7. Els gràfics porten un títol, noms als eixos i noms a les sèries, i els seus valors també es llisten a les graelles.
8. A la finestra de valor i a la memòria, els semàfors es nomenen verd, ambre i vermell, i no es mostren només amb el color.
9. Una marca de no aplicable sempre és una casella marcada, a més d''un color.
10. Les dates s''escriuen com a dia, mes i any.
11. Els textos llargs es desplacen dins de la seva capsa en lloc de quedar tallats.
12. La memòria fa servir títols numerats i un índex, perquè qui la llegeix s''hi pugui moure amb facilitat.');

-- The assessed enterprise: one row, filled in by the user in the company form.
INSERT INTO t_empresa (codigo, nom, direccio, localitat, naturalesa, forma_juridica, numero_treballadors, telefon, fax, mail, web)
VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Vector names, shown beside an indicator.
INSERT INTO t_vectors (id_vector, des_cat) VALUES (1, 'Econòmic');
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
VALUES (1, 'Carta de presentació', 'Una carta breu del consell rector que presenta la memòria, signada en nom de totes les persones sòcies. Adjunteu-hi la carta signada si la teniu en paper.', 'presentacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (2, 'Sobre aquesta memòria', 'El període que abasta la memòria, qui l''ha preparada i com, i quines parts de la cooperativa inclou.', 'abast_memoria.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (3, 'Història i activitat de la cooperativa', 'Com i quan va néixer la cooperativa, què fa, on treballa i els fets principals de l''any.', 'historia_activitat.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (4, 'Missió, visió i valors', 'Per què existeix la cooperativa, on vol ser d''aquí a uns anys i els valors que guien les seves decisions. Podeu adjuntar-hi els estatuts o la declaració de valors.', 'missio_valors.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (5, 'Dades de l''empresa', 'El nom, l''adreça, la forma jurídica, el nombre de treballadors i les dades de contacte de la cooperativa. S''introdueixen en un formulari propi.', NULL, 0, NULL, 0, 'w_empresa', 1);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (6, 'Govern i participació democràtica', 'Com es prenen les decisions: l''assemblea general, el consell rector, les comissions i la manera com hi participen les persones sòcies. Podeu adjuntar-hi l''organigrama.', 'govern_participacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (7, 'Persones sòcies i treballadores', 'Les persones que formen la cooperativa: persones sòcies i treballadores, les seves condicions de treball, la formació i la igualtat.', 'persones.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (8, 'Grups d''interès i diàleg', 'Els col·lectius de persones que la cooperativa afecta o dels quals depèn, què n''espera cadascun i com la cooperativa els escolta i els respon. Podeu adjuntar-hi el mapa de grups d''interès.', 'grups_interes.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (9, 'Vector econòmic', 'Els resultats econòmics de l''any, com es reparteixen els excedents i com es manté viable la cooperativa: un resum dels compromisos del vector econòmic. Podeu adjuntar-hi els comptes anuals.', 'vector_economic.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (10, 'Vector ambiental', 'L''impacte de la cooperativa en el medi ambient: energia, aigua, materials, residus i transport; un resum dels compromisos del vector ambiental. Podeu adjuntar-hi els registres de consum.', 'vector_ambiental.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (11, 'Vector social', 'El que la cooperativa aporta a les persones i a la societat: ocupació, salut i seguretat, igualtat, formació i comunitat; un resum dels compromisos del vector social. Podeu adjuntar-hi el pla d''igualtat o el de formació.', 'vector_social.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (12, 'Intercooperació i comunitat', 'La feina amb altres cooperatives i organitzacions de l''economia social, i el suport que es dona a la comunitat local. Adjunteu-hi la llista d''acords o de projectes conjunts.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (13, 'Resultats del qüestionari', 'El que mostra el qüestionari: els vectors amb les respostes més altes i les més baixes. El gràfic de radar i les respostes són a la secció del qüestionari i a l''informe del qüestionari.', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (14, 'Punts forts i aspectes a millorar', 'El que la cooperativa fa bé i el que hauria de millorar, a partir del qüestionari, dels compromisos i dels indicadors.', 'punts_forts_millora.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (15, 'Pla de millora', 'Les accions per a l''any vinent: què, qui, quan, amb quins recursos i com se''n mesurarà el progrés. Podeu adjuntar-hi el pla en un full de càlcul.', 'pla_millora.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (16, 'Comunicació de la memòria', 'Com arriba la memòria a les persones sòcies i als altres grups d''interès, i com poden enviar-hi els seus comentaris. Adjunteu-hi el pla de comunicació o la versió publicada.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (17, 'Taula de referències GRI', 'On respon cada ítem de la memòria als temes dels estàndards GRI d''informes de sostenibilitat. El camp d''adjunt ofereix una taula en blanc per completar.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (18, 'Taula dels principis de l''economia social', 'Com aplica la cooperativa cada principi de l''economia social i on ho mostra la memòria. El camp d''adjunt ofereix una taula per completar.', NULL, 0, '', 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (19, 'Verificació de la memòria', 'Qui ha revisat la memòria, amb quines fonts, i quan l''ha aprovada l''assemblea general. El camp d''adjunt ofereix una llista de comprovació per completar i signar.', NULL, 0, '', 1, NULL, 0);

-- Questionnaire, stored in vector order (all of vector 1, then 2, then 3) so that the labels of
-- the radar chart follow the positions of the list. preg_cat at most 200 characters, but it must
-- fit a two-line box: keep a translation under about 130. des_cat is shown in a box without a
-- scroll bar: keep it under about 300. The answer starts at 0 and the notes empty.
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (1, 1, 'La cooperativa ha tancat la majoria dels seus últims exercicis econòmics amb un resultat positiu?', 'Mireu els resultats dels tres últims exercicis. Una pèrdua en un any no és un fracàs si la cooperativa en sap la causa i té un pla per recuperar-se.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (2, 1, 'S''expliquen els comptes anuals a les persones sòcies amb paraules planeres abans que els votin?', 'Penseu en una reunió, un resum breu per escrit o una visita de la persona que porta els comptes, perquè totes les persones sòcies entenguin què volen dir les xifres.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (3, 1, 'Els comptes passen una auditoria externa o la revisió d''una comissió de persones sòcies?', 'Qualsevol de les dues formes és vàlida si la revisió es fa cada any i se''n presenten les conclusions a l''assemblea general.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (4, 1, 'La cooperativa destina a reserves més del mínim que exigeix la llei?', 'Les reserves protegeixen els llocs de treball en els anys dolents. Compareu el que es va destinar a reserves l''any passat amb el mínim legal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (5, 1, 'Els excedents es reparteixen segons unes normes aprovades per l''assemblea general?', 'Les normes diuen quina part va a reserves, al fons d''educació i promoció, a les persones sòcies i a altres finalitats, i es coneixen abans del tancament de l''exercici.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (6, 1, 'La cooperativa compra a proveïdors locals sempre que pot?', '«Local» vol dir prou a prop per fer un lliurament en un dia per carretera. Classifiqueu les compres de l''any segons l''adreça del proveïdor.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (7, 1, 'La cooperativa compra a altres cooperatives i a organitzacions de l''economia social?', 'Incloeu-hi cooperatives, mutualitats, empreses socials i associacions. La intercooperació és un dels principis cooperatius.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (8, 1, 'La cooperativa paga els proveïdors dins del termini acordat?', 'Els proveïdors petits depenen de cobrar a temps. Compareu el termini mitjà de pagament amb el termini acordat o el que fixa la llei.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (9, 1, 'Els preus de la cooperativa cobreixen una retribució justa i els costos reals de la seva feina?', 'Uns preus massa baixos poden atreure clientela, però posen en risc la retribució de les persones sòcies i el futur de la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (10, 1, 'La cooperativa té els diners en entitats de banca ètica o cooperativa?', 'La banca ètica i la cooperativa presten diners a projectes amb una finalitat social o ambiental i publiquen què financen.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (11, 2, 'La cooperativa registra l''electricitat i el combustible que consumeix cada any?', 'Les factures donen les xifres. Anoteu les lectures cada trimestre en la mateixa unitat, perquè es puguin comparar els anys.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (12, 2, 'Una part de l''energia que consumeix la cooperativa prové de fonts renovables?', 'Compteu l''electricitat comprada a una comercialitzadora renovable, les plaques solars pròpies i altres fonts netes.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (13, 2, 'La cooperativa ha pres mesures per consumir menys energia durant l''últim any?', 'Per exemple, un aïllament millor, màquines i il·luminació eficients, o apagar els equips fora de l''horari de treball.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (14, 2, 'La cooperativa sap quanta aigua consumeix i intenta consumir-ne menys?', 'Llegiu el comptador o les factures. Les fuites, les aixetes i els hàbits de neteja solen ser on es pot estalviar aigua.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (15, 2, 'Se separen els residus a tots els llocs de treball i es porten al punt de recollida adequat?', 'Paper, plàstics, vidre, residus orgànics i qualsevol residu perillós, a tots els centres de la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (16, 2, 'Quan compra materials, la cooperativa en tria de reciclats, certificats o de proximitat?', 'Mireu els materials principals de l''any: quina part era reciclada, duia una etiqueta ambiental o venia de prop?', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (17, 2, 'Els productes perillosos s''emmagatzemen, s''utilitzen i s''eliminen de manera segura?', 'Els productes de neteja, les pintures, els olis, les piles i els residus electrònics necessiten un emmagatzematge segur i un gestor autoritzat.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (18, 2, 'Les persones sòcies van a la feina a peu, en bicicleta, en transport públic o compartint cotxe?', 'Compteu la proporció de dies laborables en què les persones arriben a la feina sense conduir soles.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (19, 2, 'Els productes i serveis de la cooperativa estan pensats per durar i per poder-se reparar o reutilitzar?', 'El disseny durador, les peces de recanvi, els serveis de reparació i la reutilització redueixen l''impacte del que ofereix la cooperativa.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (20, 2, 'Les persones sòcies es formen en l''estalvi de recursos i la cura del medi ambient?', 'Val tant una sessió breu cada any com una guia de bones pràctiques o una persona responsable del medi ambient.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (21, 3, 'La majoria de les persones que treballen a la cooperativa tenen un contracte estable?', 'Compteu les persones sòcies i treballadores amb contracte indefinit o vinculació estable com a sòcies, respecte del total de persones que han treballat durant l''any.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (22, 3, 'La diferència entre el sou més alt i el més baix està acordada i es manté petita?', 'Dividiu el sou anual més alt pel més baix, amb la mateixa jornada. Moltes cooperatives acorden un límit en les seves normes.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (23, 3, 'Hi ha un pla de prevenció de riscos laborals, i es revisa cada any?', 'El pla recull els riscos de cada lloc de treball, les mesures preses i qui n''és responsable. Reviseu-lo després de qualsevol accident.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (24, 3, 'Les dones i els homes tenen les mateixes oportunitats en tots els càrrecs, inclòs el consell rector?', 'Mireu qui ocupa cada tipus de càrrec, com s''escullen les persones i si la retribució és igual per a una feina igual.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (25, 3, 'Les persones poden adaptar l''horari de treball per tenir cura de fills o familiars?', 'L''horari flexible, els permisos i la reducció de jornada ajuden a conciliar la feina amb la vida personal.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (26, 3, 'Totes les persones sòcies i treballadores reben alguna formació durant l''any?', 'Compteu cursos, tallers i aprenentatge a la feina, tant si els paga la cooperativa com si els imparteixen altres persones sòcies.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (27, 3, 'Les persones sòcies noves es formen en els valors i la manera de treballar de la cooperativa?', 'Una sessió d''acollida sobre els estatuts, els drets i deures de les persones sòcies i els principis cooperatius.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (28, 3, 'Les persones que treballen a la cooperativa participen en les decisions sobre com s''organitza la seva pròpia feina?', 'Hi compten les reunions d''equip, la planificació compartida i els canals oberts per a propostes, més enllà de l''assemblea general.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (29, 3, 'La cooperativa ofereix feina a persones amb dificultats per trobar-ne?', 'Per exemple, persones amb discapacitat, persones que fa molt de temps que no troben feina o joves que busquen la primera feina.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (30, 3, 'La cooperativa participa en projectes de la comunitat local o hi dona suport?', 'El suport pot ser en diners, hores de voluntariat, la cessió de locals o pràctiques per a estudiants.', '', 0);

-- Commitments of the three vectors (1 to 6 economic, 7 to 12 environmental, 13 to 19 social).
-- num_compromis equals id_compromis: indicators and report rows refer to a commitment by it.
-- nom_cat at most 75 characters; des_cat is shown in a box without a scroll bar (keep it under
-- about 300 characters); prac_cat, the good practices, has one practice per line. Value, mark and
-- notes start at 0, 0 and empty.
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (1, 1, 1, 'Viabilitat econòmica de la cooperativa',
    'La cooperativa manté l''activitat i els llocs de treball al llarg del temps: ingressa prou per cobrir els costos, inverteix en el seu futur i pot afrontar un mal any sense posar en risc les persones sòcies.',
    'Elaborar un pressupost cada any i comparar-lo cada trimestre amb les xifres reals.
Mantenir els ingressos del client més gran per sota d''un terç del total.
Aprovar a l''assemblea general un pla per als tres anys següents.
Acumular reserves en els anys bons.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (2, 2, 1, 'Repartiment just dels excedents',
    'Els excedents de l''any es reparteixen segons unes normes clares que aprova l''assemblea general, amb un equilibri entre el retorn a les persones sòcies, les reserves i el fons d''educació i promoció.',
    'Publicar les normes de repartiment abans de l''assemblea que les vota.
Destinar una part dels excedents a reserves irrepartibles.
Fer servir el fons d''educació i promoció per a la formació i per a la comunitat.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (3, 3, 1, 'Compra local i a l''economia social',
    'La cooperativa gasta els diners allà on enforteixen l''economia local i altres organitzacions que en comparteixen els valors.',
    'Tenir una llista de proveïdors locals i de l''economia social i revisar-la cada any.
Demanar pressupost a una cooperativa abans de comprar a una empresa d''un altre tipus.
Entrar en grups de compra amb altres cooperatives.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (4, 4, 1, 'Comptes transparents i oberts a totes les persones sòcies',
    'Totes les persones sòcies poden veure i entendre els comptes, i els revisa algú independent de les persones que els porten.',
    'Enviar els comptes i una explicació breu a cada persona sòcia abans de l''assemblea.
Fer una jornada de comptes oberts un cop l''any.
Fer auditar els comptes o fer-los revisar per una comissió de persones sòcies.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (5, 5, 1, 'Preus justos i pagament puntual',
    'La cooperativa fixa uns preus que cobreixen una retribució justa i els costos reals, i paga els proveïdors a temps, tal com espera cobrar.',
    'Calcular el cost complet de cada producte o servei, inclosa una retribució justa.
Pagar els proveïdors petits en un termini de trenta dies.
Explicar el preu a la clientela quan és més alt que el del mercat.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (6, 6, 1, 'Finances ètiques',
    'Els estalvis i els préstecs de la cooperativa donen suport a una economia al servei de les persones: els diners es dipositen en entitats que inverteixen en projectes socials i ambientals.',
    'Obrir un compte en una entitat de banca ètica o cooperativa.
Traslladar-hi a poc a poc els estalvis i el compte corrent principal.
Fer-se sòcia de l''entitat i participar en les seves assemblees.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (7, 7, 2, 'Estalvi d''energia i energies renovables',
    'La cooperativa sap quanta energia consumeix, en consumeix menys cada any i n''obté una part creixent de fonts renovables.',
    'Anotar les lectures del comptador cada trimestre.
Apagar màquines, llums i calefacció fora de l''horari de treball.
Triar una comercialitzadora d''electricitat renovable o instal·lar plaques solars.
Comprar equips eficients quan calgui substituir-ne algun.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (8, 8, 2, 'Ús responsable de l''aigua',
    'La cooperativa mesura l''aigua que consumeix i n''evita el malbaratament, als seus locals i en la seva activitat.',
    'Llegir el comptador cada trimestre i buscar-hi fuites.
Instal·lar aixetes i cisternes que estalviïn aigua.
Reutilitzar l''aigua on l''activitat ho permeti.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (9, 9, 2, 'Menys residus, més ben separats i reciclats',
    'La cooperativa genera menys residus cada any, separa els que genera i s''assegura que cada tipus arribi al tractament adequat.',
    'Posar contenidors per a cada tipus de residu a tots els llocs de treball.
Demanar als proveïdors que recullin els embalatges.
Lliurar els residus perillosos a un gestor autoritzat i guardar-ne els comprovants.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (10, 10, 2, 'Transport sostenible de persones i mercaderies',
    'Les mercaderies i les persones es desplacen de la manera més neta que permet l''activitat, i els vehicles de la cooperativa fan menys quilòmetres.',
    'Planificar les rutes de repartiment per fer menys quilòmetres.
Fomentar anar a la feina a peu, en bicicleta, en transport públic o compartint cotxe.
Triar vehicles de baixes emissions quan es renovi la flota.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (11, 11, 2, 'Materials responsables i productes duradors',
    'La cooperativa tria materials de baix impacte i dissenya productes i serveis que duren, que es poden reparar i que es poden reutilitzar.',
    'Preferir materials reciclats, certificats o de proximitat.
Oferir reparacions i peces de recanvi del que ven la cooperativa.
Dissenyar embalatges que es puguin reutilitzar o reciclar.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (12, 12, 2, 'Formació i sensibilització ambiental',
    'Les persones sòcies i treballadores coneixen l''impacte ambiental de la seva feina i com reduir-lo, i la cooperativa comparteix el que aprèn.',
    'Fer una sessió ambiental breu cada any.
Redactar una guia de bones pràctiques i lliurar-la a cada persona sòcia nova.
Designar una persona responsable de les xifres ambientals.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (13, 13, 3, 'Ocupació estable i de qualitat',
    'La cooperativa ofereix llocs de treball estables amb una retribució justa i horaris raonables, i manté petita la diferència entre el sou més alt i el més baix.',
    'Oferir a les persones treballadores fer-se sòcies després d''un període de prova.
Acordar un límit a la diferència entre el sou més alt i el més baix.
Reservar els contractes temporals per a puntes reals de feina.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (14, 14, 3, 'Salut i seguretat a la feina',
    'La cooperativa prevé els riscos de cada lloc de treball, aprèn de cada accident i té cura de la salut de les persones que hi treballen.',
    'Revisar el pla de prevenció de riscos cada any i després de qualsevol accident.
Formar cada persona nova en els riscos del seu lloc de treball.
Proporcionar equips de protecció i comprovar que es fan servir.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (15, 15, 3, 'Igualtat d''oportunitats i diversitat',
    'Les dones i els homes tenen les mateixes oportunitats en tots els càrrecs i la mateixa retribució per una feina d''igual valor, i la cooperativa acull persones de tots els orígens.',
    'Aprovar un pla d''igualtat amb objectius anuals.
Vetllar per l''equilibri entre dones i homes al consell rector.
Oferir feina a persones amb dificultats per trobar-ne.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (16, 16, 3, 'Equilibri entre la feina i la vida personal',
    'Les persones poden conciliar la feina amb la vida familiar i personal gràcies a l''horari flexible, els permisos i la reducció de jornada.',
    'Acordar horaris d''entrada i de sortida flexibles.
Respondre per escrit cada sol·licitud de permís o de reducció de jornada.
Evitar les reunions fora de l''horari de treball.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (17, 17, 3, 'Formació i educació cooperativa',
    'Totes les persones sòcies i treballadores aprenen durant l''any, i les persones sòcies noves aprenen com funciona una cooperativa i quins valors defensa.',
    'Elaborar cada any un pla de formació a partir de les necessitats que expressen les persones.
Fixar un pressupost de formació per persona.
Oferir a cada persona sòcia nova una sessió d''acollida sobre els estatuts i els principis cooperatius.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (18, 18, 3, 'Participació de les persones sòcies en les decisions',
    'Les persones sòcies governen la cooperativa de manera democràtica, i les persones que hi treballen participen en les decisions sobre la seva pròpia feina.',
    'Enviar la documentació de l''assemblea amb prou antelació.
Fer reunions d''equip periòdiques amb acta.
Fer rotar els càrrecs del consell rector.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (19, 19, 3, 'Compromís amb la comunitat local',
    'La cooperativa forma part del lloc on treballa: dona suport a projectes locals, col·labora amb escoles i associacions i comparteix el que sap.',
    'Destinar una part del fons d''educació i promoció a projectes locals.
Oferir pràctiques a estudiants.
Participar en xarxes locals de l''economia social.',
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
VALUES (1, 1, 1, 1, 'Facturació i resultat de l''any',
    'Ingressos per vendes i serveis, i resultat abans d''impostos, al tancament de cada exercici econòmic.',
    2, 0, 1, 0, 2, 'Euros', 'Any', 'Facturació', 'Resultat', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (2, 1, 1, 2, 'Fons propis respecte de l''actiu total',
    'Quina part del que té la cooperativa es finança amb fons propis (capital i reserves) i no amb deute.',
    6, 0, 0, 0, 2, 'Percentatge', 'Any', 'Actiu total', 'Fons propis', 'Deutes i altres finançaments', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (3, 1, 1, 3, 'Pla triennal aprovat per l''assemblea',
    'Verd quan hi ha un pla per als tres anys següents aprovat i vigent, ambre mentre s''elabora i vermell quan no n''hi ha cap.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (4, 1, 2, 1, 'Repartiment dels excedents',
    'Com es van repartir els excedents de l''últim exercici econòmic.',
    5, 0, 1, 1, 4, 'Euros', 'Destinació', 'Reserves', 'Fons d''educació i promoció', 'Persones sòcies', 'Altres finalitats', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (5, 1, 2, 2, 'Normes de repartiment aprovades per l''assemblea',
    'Verd quan l''assemblea general ha aprovat unes normes escrites per repartir els excedents.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (6, 1, 3, 1, 'Compres segons l''origen',
    'Compres de l''any segons on és el proveïdor: local (a un dia per carretera), a la resta de la regió o més lluny.',
    4, 0, 1, 0, 3, 'Euros', 'Any', 'Local', 'Regional', 'Altres', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (7, 1, 3, 2, 'Compres a proveïdors de l''economia social',
    'La part del total de compres que s''ha fet a cooperatives i a altres organitzacions de l''economia social.',
    6, 0, 0, 1, 2, 'Percentatge', 'Any', 'Total de compres', 'Economia social', 'Altres proveïdors', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (8, 1, 4, 1, 'Comptes auditats o revisats',
    'Verd quan els comptes de l''any s''han auditat o els ha revisat una comissió de persones sòcies, ambre quan la revisió és en curs.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (9, 1, 4, 2, 'Comptes enviats a cada persona sòcia abans de l''assemblea',
    'Verd quan totes les persones sòcies han rebut els comptes i la seva explicació abans de l''assemblea que els va votar.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (10, 1, 5, 1, 'Termini mitjà de pagament als proveïdors',
    'El nombre mitjà de dies entre una factura i el seu pagament, per a tot l''any.',
    3, 0, 1, 0, 1, 'Dies', 'Any', 'Dies', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (11, 1, 5, 2, 'Factures pagades amb retard',
    'Factures rebudes durant l''any, i quantes s''han pagat després de la data acordada.',
    2, 0, 0, 0, 2, 'Factures', 'Any', 'Rebudes', 'Pagades amb retard', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (12, 1, 6, 1, 'Diners en entitats de banca ètica o cooperativa',
    'La part dels dipòsits de la cooperativa que es troba en entitats de banca ètica o cooperativa, al tancament de cada any.',
    6, 0, 0, 1, 2, 'Percentatge', 'Any', 'Total de dipòsits', 'Banca ètica o cooperativa', 'Altres entitats', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (13, 1, 6, 2, 'Sòcia d''una entitat de banca ètica o cooperativa',
    'Verd quan la cooperativa és sòcia d''una entitat de banca ètica o cooperativa.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (14, 2, 7, 1, 'Energia consumida',
    'Electricitat, gas i combustible consumits durant el període, tot en quilowatts hora.',
    4, 0, 1, 0, 3, 'kWh', 'Període', 'Electricitat', 'Gas', 'Combustible', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (15, 2, 7, 2, 'Energia per font en l''últim període',
    'Com es va repartir per fonts l''energia consumida en l''últim període.',
    5, 0, 1, 0, 5, 'kWh', 'Font', 'Subministrament renovable', 'Altres subministraments', 'Plaques solars pròpies', 'Gas', 'Combustible', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (16, 2, 7, 3, 'Pla d''estalvi energètic vigent',
    'Verd quan hi ha vigent un pla amb mesures per consumir menys energia, ambre mentre s''elabora.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (17, 2, 8, 1, 'Aigua consumida',
    'Metres cúbics d''aigua consumits en cada període, segons el comptador o les factures.',
    3, 0, 1, 0, 1, 'm³', 'Període', 'Metres cúbics', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (18, 2, 8, 2, 'Aixetes i cisternes d''estalvi d''aigua instal·lades',
    'Verd quan totes les aixetes i cisternes estalvien aigua, ambre quan ho fan algunes.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (19, 2, 9, 1, 'Residus per tipus',
    'Quilograms de residus generats durant l''any, per tipus.',
    2, 0, 1, 0, 4, 'kg', 'Any', 'Paper i cartró', 'Plàstics', 'Orgànics', 'Altres', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (20, 2, 9, 2, 'Residus separats per reciclar',
    'La part del total de residus que s''ha separat i portat a reciclar.',
    6, 0, 1, 0, 2, 'Percentatge', 'Any', 'Total de residus', 'Separats', 'No separats', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (21, 2, 9, 3, 'Residus perillosos lliurats a un gestor autoritzat',
    'Verd quan tots els residus perillosos de l''any han anat a un gestor autoritzat i se''n guarden els comprovants.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (22, 2, 10, 1, 'Quilòmetres fets amb els vehicles de la cooperativa',
    'Quilòmetres fets durant l''any amb les furgonetes i els cotxes de la cooperativa.',
    3, 0, 1, 0, 2, 'km', 'Any', 'Furgonetes', 'Cotxes', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (23, 2, 10, 2, 'Desplaçaments a la feina sense cotxe privat',
    'La part dels desplaçaments a la feina fets a peu o en bicicleta, i en transport públic, sobre el total de desplaçaments d''una setmana de mostra.',
    6, 0, 0, 0, 3, 'Percentatge', 'Any', 'Total de desplaçaments', 'A peu o en bicicleta', 'En transport públic', 'En cotxe privat', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (24, 2, 11, 1, 'Compres de materials reciclats, certificats o de proximitat',
    'Diners gastats durant l''any en materials reciclats o certificats, i en materials de proveïdors locals.',
    4, 0, 1, 0, 2, 'Euros', 'Any', 'Reciclats o certificats', 'Local', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (25, 2, 11, 2, 'Productes reparats o reutilitzats',
    'Unitats que la cooperativa ha reparat o a les quals ha donat un segon ús durant l''any.',
    2, 0, 0, 0, 1, 'Unitats', 'Any', 'Unitats', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (26, 2, 12, 1, 'Hores de formació ambiental',
    'Hores de formació sobre medi ambient rebudes durant l''any per les persones sòcies i treballadores, sumades.',
    3, 0, 0, 0, 1, 'Hores', 'Any', 'Hores', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (27, 2, 12, 2, 'Guia de bones pràctiques ambientals difosa',
    'Verd quan totes les persones sòcies han rebut la guia de bones pràctiques ambientals de la cooperativa.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (28, 3, 13, 1, 'Persones que treballen a la cooperativa per tipus de contracte',
    'Persones que treballaven a la cooperativa al tancament de l''any, per tipus de contracte.',
    4, 0, 1, 1, 3, 'Persones', 'Any', 'Persones sòcies', 'Personal indefinit', 'Personal temporal', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (29, 3, 13, 2, 'Contractes indefinits',
    'La part del total de contractes que són indefinits, incloses les persones sòcies.',
    6, 0, 1, 0, 2, 'Percentatge', 'Any', 'Total de contractes', 'Indefinits', 'Temporals', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (30, 3, 13, 3, 'Ràtio entre el sou més alt i el més baix',
    'El sou anual més alt dividit pel més baix, amb la mateixa jornada.',
    3, 0, 1, 1, 1, 'Vegades', 'Any', 'Ràtio', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (31, 3, 14, 1, 'Accidents laborals i dies perduts',
    'Accidents laborals de l''any i dies de feina perduts per aquest motiu.',
    2, 0, 1, 0, 2, 'Nombre', 'Any', 'Accidents', 'Dies perduts', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (32, 3, 14, 2, 'Pla de prevenció de riscos revisat enguany',
    'Verd quan el pla de prevenció de riscos s''ha revisat enguany, ambre quan la revisió és en curs.',
    1, 0, 1, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (33, 3, 15, 1, 'Dones entre les persones sòcies',
    'La proporció de dones sobre el total de persones sòcies, al tancament de cada any.',
    6, 0, 0, 1, 2, 'Percentatge', 'Any', 'Total de persones sòcies', 'Dones', 'Altres persones sòcies', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (34, 3, 15, 2, 'Consell rector per gènere',
    'Les persones que formen el consell rector actual, per gènere.',
    5, 0, 1, 1, 2, 'Persones', 'Gènere', 'Dones', 'Homes', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (35, 3, 15, 3, 'Persones per franja d''edat',
    'Persones sòcies i treballadores al tancament de cada any, per franja d''edat.',
    4, 0, 1, 0, 5, 'Persones', 'Any', 'Menys de 25', 'De 25 a 34', 'De 35 a 44', 'De 45 a 54', '55 o més', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (36, 3, 15, 4, 'Pla d''igualtat vigent',
    'Verd mentre hi ha vigent un pla d''igualtat amb objectius anuals, ambre mentre s''elabora.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (37, 3, 16, 1, 'Sol·licituds d''horari flexible o de permís',
    'Sol·licituds d''horari flexible, de permís o de reducció de jornada fetes durant l''any, i quantes s''han concedit.',
    2, 0, 1, 0, 2, 'Sol·licituds', 'Any', 'Sol·licitades', 'Concedides', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (38, 3, 17, 1, 'Hores de formació per col·lectiu',
    'Hores de formació rebudes durant l''any, sumades per a cada col·lectiu.',
    3, 0, 1, 1, 4, 'Hores', 'Any', 'Persones sòcies', 'Persones treballadores', 'Consell rector', 'Persones sòcies noves', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (39, 3, 17, 2, 'Pressupost de formació per persona',
    'Diners gastats en formació durant l''any, dividits pel nombre de persones sòcies i treballadores.',
    3, 0, 0, 0, 1, 'Euros', 'Any', 'Euros per persona', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (40, 3, 17, 3, 'Formació d''acollida per a les persones sòcies noves',
    'Verd quan totes les persones sòcies que s''han incorporat enguany han fet la sessió d''acollida.',
    1, 0, 0, 1, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (41, 3, 18, 1, 'Assistència a l''assemblea general',
    'La proporció de persones sòcies que han assistit, en persona o per delegació, a l''assemblea general ordinària de l''any.',
    6, 0, 0, 1, 2, 'Percentatge', 'Any', 'Total de persones sòcies', 'Assistents', 'No assistents', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (42, 3, 18, 2, 'Reunions d''equip fetes',
    'Reunions dels equips de treball fetes durant l''any, amb acta.',
    3, 0, 0, 0, 1, 'Reunions', 'Any', 'Reunions', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (43, 3, 19, 1, 'Diners aportats a projectes locals',
    'Diners aportats durant l''any a projectes de la comunitat local, del fons d''educació i promoció o d''una altra procedència.',
    2, 0, 1, 1, 1, 'Euros', 'Any', 'Euros', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (44, 3, 19, 2, 'Hores de voluntariat i de pràctiques',
    'Hores que les persones sòcies han dedicat durant l''any com a voluntàries a projectes locals, i hores de pràctiques ofertes a estudiants.',
    4, 0, 0, 1, 2, 'Hores', 'Any', 'Voluntariat', 'Pràctiques', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (45, 3, 19, 3, 'Acords amb escoles i associacions locals',
    'Verd quan la cooperativa té almenys un acord vigent amb una escola o una associació local.',
    1, 0, 0, 0, 0, NULL, NULL, 'Estat', NULL, NULL, NULL, NULL, NULL, '');

-- GRI codes of the indicators whose gri flag is 1 (id_indicador holds k_indicador). Each text is
-- the code followed by a short name of the topic, at most 50 characters; translate the name only.
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (1, 'GRI 201-1 Valor econòmic generat i distribuït');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (4, 'GRI 201-1 Valor econòmic distribuït');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (6, 'GRI 204-1 Despesa en proveïdors locals');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (10, 'GRI 2-6 Cadena de valor i relacions comercials');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (14, 'GRI 302-1 Energia consumida dins l''organització');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (15, 'GRI 302-1 Energia consumida dins l''organització');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (17, 'GRI 303-5 Aigua consumida');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (19, 'GRI 306-3 Residus generats');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (20, 'GRI 306-4 Residus desviats de l''eliminació');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 305-1 Emissions directes');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 302-1 Energia consumida dins l''organització');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (24, 'GRI 301-2 Materials reciclats utilitzats');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 2-7 Persones ocupades');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 401-1 Altes i baixes de personal');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (29, 'GRI 2-7 Persones ocupades');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (30, 'GRI 2-21 Ràtio entre el sou més alt i el més baix');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (31, 'GRI 403-9 Lesions per accident laboral');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (32, 'GRI 403-1 Sistema de salut i seguretat');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (34, 'GRI 405-1 Diversitat dels òrgans de govern');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (35, 'GRI 405-1 Diversitat de la plantilla');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (37, 'GRI 401-3 Permís parental');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (38, 'GRI 404-1 Hores de formació per persona');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (43, 'GRI 413-1 Treball amb les comunitats locals');

-- Social-economy principles that the indicators whose identitari flag is 1 bear witness to
-- (id_indicador holds k_indicador), at most 50 characters each.
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Participació econòmica de les persones sòcies', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Reinversió dels excedents', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democràtic de les persones sòcies', 5);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cooperació entre cooperatives', 7);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Transparència envers les persones sòcies', 9);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Finances al servei de les persones', 12);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cura del medi ambient', 16);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cura del medi ambient', 27);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Primacia de les persones sobre el capital', 28);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Distribució justa de la riquesa', 30);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualtat d''oportunitats', 33);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualtat d''oportunitats', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democràtic de les persones sòcies', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Igualtat d''oportunitats', 36);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educació, formació i informació', 38);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Educació, formació i informació', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Adhesió voluntària i oberta', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Control democràtic de les persones sòcies', 41);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interès per la comunitat', 43);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Interès per la comunitat', 44);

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
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (810, '17', 'Annexos', NULL, NULL);
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (820, '17.1', NULL, 'item', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (830, '17.2', NULL, 'item', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (840, '17.3', NULL, 'item', '19');

COMMIT;
