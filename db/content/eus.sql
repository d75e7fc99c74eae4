-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- Basque edition of the vek_dalu database: the rows loaded after db/schema.sql into vek_eus.
-- Translated from eng.sql, the English master; only the quoted texts differ from it.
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
INSERT INTO t_literals (id_literal, l_cat) VALUES (1, 'Gizarte-erantzukizunaren autoebaluazioa'); -- program title (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (2, 'Ebaluazioa'); -- evaluation frame caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (3, 'Informazioa'); -- information pages caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (4, 'Sarrera'); -- introduction page title and button
INSERT INTO t_literals (id_literal, l_cat) VALUES (5, 'Zer da?'); -- page: what social responsibility is
INSERT INTO t_literals (id_literal, l_cat) VALUES (6, 'Terminoak'); -- page: glossary
INSERT INTO t_literals (id_literal, l_cat) VALUES (7, 'Metodologia'); -- page: methodology
INSERT INTO t_literals (id_literal, l_cat) VALUES (8, 'Neurketa'); -- page: how it is measured (title and button)
INSERT INTO t_literals (id_literal, l_cat) VALUES (9, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (10, 'Itemak'); -- evaluation items button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (11, 'Ingurumenekoa'); -- name of vector 2
INSERT INTO t_literals (id_literal, l_cat) VALUES (12, 'Soziala'); -- name of vector 3
INSERT INTO t_literals (id_literal, l_cat) VALUES (13, 'Ekonomikoa'); -- name of vector 1
INSERT INTO t_literals (id_literal, l_cat) VALUES (14, 'Bektorea'); -- vector label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (15, 'Galdera'); -- question label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (16, 'Puntuazioa'); -- answer or commitment value, 0 to 3; header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (17, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (18, 'Azalpena'); -- description label
INSERT INTO t_literals (id_literal, l_cat) VALUES (19, 'Oharrak'); -- notes label; also labels the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (20, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (21, 'Konpromisoa'); -- commitment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (22, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (23, 'Jardunbide egokiak'); -- label of the good practices of a commitment
INSERT INTO t_literals (id_literal, l_cat) VALUES (24, 'Adierazlearen oharrak'); -- notes dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (25, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (26, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (27, 'Data'); -- date label; first header of the report value tables
INSERT INTO t_literals (id_literal, l_cat) VALUES (28, 'Sarrera'); -- evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (29, 'Galdetegia'); -- questionnaire button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (30, 'Konpromisoak'); -- commitments button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (31, 'Ez dagokio'); -- not-applicable label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (32, 'Adierazlea'); -- indicator name label in the value dialog
INSERT INTO t_literals (id_literal, l_cat) VALUES (33, 'Gizarte-ekonomia'); -- social-economy reference flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (34, 'GRI'); -- GRI code flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (35, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (36, 'Adierazlea'); -- indicator name label in the indicator detail
INSERT INTO t_literals (id_literal, l_cat) VALUES (37, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (38, 'Adierazlearen balioa'); -- value dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (39, 'Txostenak'); -- reports button and report window titles
INSERT INTO t_literals (id_literal, l_cat) VALUES (40, 'Izena'); -- company field: name
INSERT INTO t_literals (id_literal, l_cat) VALUES (41, 'Helbidea'); -- company field: address
INSERT INTO t_literals (id_literal, l_cat) VALUES (42, 'Herria'); -- company field: town
INSERT INTO t_literals (id_literal, l_cat) VALUES (43, 'Enpresaren izaera'); -- company field: nature of the enterprise
INSERT INTO t_literals (id_literal, l_cat) VALUES (44, 'Forma juridikoa'); -- company field: legal form
INSERT INTO t_literals (id_literal, l_cat) VALUES (45, 'Langile kopurua'); -- company field: number of workers
INSERT INTO t_literals (id_literal, l_cat) VALUES (46, 'Telefonoa'); -- company field: telephone
INSERT INTO t_literals (id_literal, l_cat) VALUES (47, 'Faxa'); -- company field: fax
INSERT INTO t_literals (id_literal, l_cat) VALUES (48, 'Posta elektronikoa'); -- company field: e-mail
INSERT INTO t_literals (id_literal, l_cat) VALUES (49, 'Web-helbidea'); -- company field: web
INSERT INTO t_literals (id_literal, l_cat) VALUES (50, 'Itema'); -- item label
INSERT INTO t_literals (id_literal, l_cat) VALUES (51, 'Eranskina'); -- attachment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (52, 'Ezin izan da dokumentua irakurri; ez da gainidatziko.'); -- message: unreadable document kept
INSERT INTO t_literals (id_literal, l_cat) VALUES (53, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (54, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (55, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (56, 'Nola neurtzen den'); -- heading of the measurement page
INSERT INTO t_literals (id_literal, l_cat) VALUES (57, 'Ebaluazioa, urratsez urrats'); -- heading of the evaluation introduction
INSERT INTO t_literals (id_literal, l_cat) VALUES (58, 'Berdea'); -- traffic light: green (stored 2)
INSERT INTO t_literals (id_literal, l_cat) VALUES (59, 'Anbarra'); -- traffic light: amber (stored 1)
INSERT INTO t_literals (id_literal, l_cat) VALUES (60, 'Gorria'); -- traffic light: red (stored 0)
INSERT INTO t_literals (id_literal, l_cat) VALUES (61, 'Konpromisoaren laburpena eta adierazleak'); -- tooltip: open the commitment summary
INSERT INTO t_literals (id_literal, l_cat) VALUES (62, 'Itzuli, aldaketak gordeta'); -- tooltip: back button (saves where there is something to save)
INSERT INTO t_literals (id_literal, l_cat) VALUES (63, 'Utzi: irten gorde gabe'); -- tooltip: cancel button
INSERT INTO t_literals (id_literal, l_cat) VALUES (64, 'Gehitu balio berri bat'); -- tooltip: new value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (65, 'Aukeratu fitxategi bat eransteko'); -- tooltip: attach button
INSERT INTO t_literals (id_literal, l_cat) VALUES (66, 'Ireki erantsitako fitxategia'); -- tooltip: open attachment button
INSERT INTO t_literals (id_literal, l_cat) VALUES (67, 'Ezabatu balio hau'); -- tooltip: delete value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (68, 'Gorde dokumentua'); -- tooltip: save the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (69, 'Aurkibidea'); -- heading of the report contents table
INSERT INTO t_literals (id_literal, l_cat) VALUES (70, 'Nola egiten den ebaluazioa'); -- tooltip: evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (71, 'Memoriaren itemak'); -- tooltip: items button
INSERT INTO t_literals (id_literal, l_cat) VALUES (72, 'Erantzun galdetegia'); -- tooltip: questionnaire button
INSERT INTO t_literals (id_literal, l_cat) VALUES (73, 'Puntuatu bektore bakoitzaren konpromisoak'); -- tooltip: commitments button
INSERT INTO t_literals (id_literal, l_cat) VALUES (74, 'Memoria osoa'); -- tooltip of the reports button; full report button and heading
INSERT INTO t_literals (id_literal, l_cat) VALUES (75, 'Irisgarritasuna'); -- menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (76, 'Laguntza'); -- tooltip of the help buttons; help menu
INSERT INTO t_literals (id_literal, l_cat) VALUES (77, 'Kontraste handia'); -- menu item and option
INSERT INTO t_literals (id_literal, l_cat) VALUES (78, 'Kredituak'); -- about menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (79, 'Irisgarritasun-irizpideak'); -- menu item and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (80, 'Balioa ez da gorde'); -- title: zero first value of a percentage indicator
INSERT INTO t_literals (id_literal, l_cat) VALUES (81, 'Lehen balioa ezin da 0 izan; besteak haren ehunekoak dira.'); -- text of that message
INSERT INTO t_literals (id_literal, l_cat) VALUES (82, 'Irten programatik'); -- tooltip: exit button
INSERT INTO t_literals (id_literal, l_cat) VALUES (83, 'Egoera'); -- report: traffic-light state line
INSERT INTO t_literals (id_literal, l_cat) VALUES (84, 'Galdetegiaren txostena'); -- questionnaire report button and title
INSERT INTO t_literals (id_literal, l_cat) VALUES (85, 'Erantzuna'); -- questionnaire report: answer line
INSERT INTO t_literals (id_literal, l_cat) VALUES (86, 'Ez da gorde'); -- message title: a save failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (87, 'Ezin izan dira aldaketak gorde. Datu-basearen mezua:'); -- message text: a save failed (error text follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (88, 'Erregistroa aldatu da edo jada ez dago; ez da ezer gorde.'); -- message: the row shown changed or is gone
INSERT INTO t_literals (id_literal, l_cat) VALUES (89, 'Erantsitako fitxategia ez da existitzen.'); -- message: missing attachment
INSERT INTO t_literals (id_literal, l_cat) VALUES (90, 'Ezin izan da programa berrabiarazi. Abiarazi berriro.'); -- message: restart failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (91, 'Hizkuntza'); -- language menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (92, 'Adierazle hau ez zaio kooperatibari aplikatzen.'); -- report: indicator not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (93, 'Konpromiso hau ez zaio kooperatibari aplikatzen.'); -- report: commitment not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (94, 'Kooperatibentzat: ekonomikoa, ingurumenekoa eta soziala'); -- program subtitle (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (95, 'Babesleak'); -- about window: first logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (96, 'Laguntzaileak'); -- about window: second logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (97, 'Garatzailea'); -- about window: maker
INSERT INTO t_literals (id_literal, l_cat) VALUES (98, 'Ezin izan da txostena idatzi edo ireki.'); -- message: report document failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (99, 'Txertatu ezin izan den eranskina:'); -- report line before an attachment name
INSERT INTO t_literals (id_literal, l_cat) VALUES (100, 'Bidea luzeegia da eremu honetarako; ez da aldatu.'); -- message: chosen path too long
INSERT INTO t_literals (id_literal, l_cat) VALUES (101, 'Dokumentua ez da osorik irakurri; irakurtzeko soilik da.'); -- message: a document not read whole opens read-only
INSERT INTO t_literals (id_literal, l_cat) VALUES (102, 'Ezin izan da aukeratutako hizkuntza gorde:'); -- message: the language chosen was not stored; the reason follows
INSERT INTO t_literals (id_literal, l_cat) VALUES (103, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (104, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (105, 'Data ez da baliozkoa; idatzi honela: ee/hh/uuuu.'); -- message: a typed date is no real date, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (106, 'Aukeratu lehenik semaforoaren kolore bat.'); -- message: a traffic light saved with no colour chosen
INSERT INTO t_literals (id_literal, l_cat) VALUES (107, 'Ez dago gakorik balio berrirako; ez da ezer gorde.'); -- message: the value keys are used up, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (108, 'Ezin izan dira datuak irakurri.'); -- message: a window's opening read failed (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (109, 'Konexioa galdu da eta ezin izan da berriro ezarri.'); -- message line: the connection to the database was lost and could not be made again
INSERT INTO t_literals (id_literal, l_cat) VALUES (110, 'Konexioa galduta'); -- message title: the connection was lost during a save
INSERT INTO t_literals (id_literal, l_cat) VALUES (111, 'Konexioa galdu da gordetzean, baina gorde egin da.'); -- message: the connection was lost at a save's commit, and the changes are stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (112, 'Konexioa galdu da gordetzean; ez da ezer gorde.'); -- message: the connection was lost at a save's commit, and nothing is stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (113, 'Dokumentuaren zati bat ezin da hemen erakutsi; gordeta dago.'); -- message: the item document holds content the page cannot show; it stays in the file
INSERT INTO t_literals (id_literal, l_cat) VALUES (114, 'Gordez gero, erakutsi ezin dena galduko da. Gorde?'); -- question: a save would write the item document without the content it cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (115, 'Testu bat luzeegia da bere eremurako; labur ezazu.'); -- message: an edited text is longer than its field allows, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (116, 'Gorde hori gabe'); -- answer: save the document without that content
INSERT INTO t_literals (id_literal, l_cat) VALUES (117, 'Utzi fitxategia dagoen bezala'); -- answer: write nothing, keep the file as it is
INSERT INTO t_literals (id_literal, l_cat) VALUES (118, 'Erakutsi gabeko edukia'); -- title of the note and question about content the item page cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (119, 'Ez dago fitxategi hau irekitzeko programarik:'); -- message: no program is registered for the file (the path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (120, 'Ezin izan da fitxategi honen programa abiarazi:'); -- message: the file's program could not start (path and reason follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (121, 'Txostena gorde da, baina ezin izan da ireki:'); -- message: the report was written but not opened (its path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (122, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (123, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (124, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (125, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (126, 'Zati bat gorde da'); -- message title: only part of an item save was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (127, 'Dokumentua gorde da.'); -- item save: the document file was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (128, 'Dokumentua ez da gorde.'); -- item save: the document file was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (129, 'Eranskina gorde da.'); -- item save: the attachment field was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (130, 'Eranskina ez da gorde.'); -- item save: the attachment field was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (131, 'Ezin izan da dokumentuaren fitxategia idatzi:'); -- heading of the file error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (132, 'Datu-basearen mezua:'); -- heading of the database error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (133, 'Balio hau ez da zenbaki bat; ez da ezer gorde:'); -- message: a value field's text is no number, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (134, 'Zenbakia handiegia edo txikiegia da; ez da ezer gorde:'); -- message: a value field's number is beyond a double's range, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (135, 'Idatzi zenbakiak honela: 1.280.000,5 edo -2,5e3.'); -- line under message 133: the edition's number form
INSERT INTO t_literals (id_literal, l_cat) VALUES (136, 'Ezin izan da adierazle hau irakurri; ez da ezer gorde.'); -- message: the value dialog's indicator could not be read, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (137, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (138, 'Gorde gabeko aldaketak'); -- message title: a window being left holds unsaved edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (139, 'Leiho honek gorde gabeko aldaketak ditu. Gorde nahi dituzu?'); -- question: the window holds unsaved edits; save them before leaving?
INSERT INTO t_literals (id_literal, l_cat) VALUES (140, 'Gorde'); -- answer to the unsaved-edits question: save, then leave
INSERT INTO t_literals (id_literal, l_cat) VALUES (141, 'Baztertu'); -- answer to the unsaved-edits question: leave without the edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (142, 'Jarraitu editatzen'); -- answer to the unsaved-edits question: stay in the window
INSERT INTO t_literals (id_literal, l_cat) VALUES (143, 'Ez da irakurri'); -- message title: a window's opening read failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (144, 'Erregistro hau ezin izan da irakurri; ez da ezer gordeko.'); -- message: the opening read failed, nothing will be stored over the record (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (145, 'Erregistroa ez da irakurri; beraz, ez da ezer gorde.'); -- message: a save of a window whose opening read failed stored nothing
INSERT INTO t_literals (id_literal, l_cat) VALUES (146, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (147, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (148, 'Txertatu ezin izan den itemaren dokumentua:'); -- report line before the name of an item document that could not be inserted
INSERT INTO t_literals (id_literal, l_cat) VALUES (149, '(erabili gabea)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (150, '(erabili gabea)'); -- spare

-- Settings. The second row in key order is the high-contrast flag: '0' normal colours, '1' high
-- contrast. The program reads no other row.
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (1, 'Eduki honen bertsioa', '1');
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'Kontraste handia: 1 aktibatuta, 0 desaktibatuta', '0');

-- Long texts, by position in key order: 1 the introduction of the report screen (its box has no
-- scroll bar: keep it to about 300 characters), 2 the explanation shown by the high-contrast window,
-- 3 the accessibility criteria. The keys sort in that order.
INSERT INTO t_textes (id_textes, textes) VALUES ('01_report', 'Memoria osoak itemak, enpresaren datuak, konpromisoak eta adierazleak beren grafikoekin biltzen ditu dokumentu bakar batean, zuen testu-prozesadorean irekitzen dena. Galdetegiaren txostenak erantzunak eta radar-grafikoa ditu. Irakurri biak partekatu aurretik.');
INSERT INTO t_textes (id_textes, textes) VALUES ('02_high_contrast', 'Kontraste handiak pantailak zuri-beltzean erakusten ditu, botoi soilekin eta atzeko irudirik gabe, kontraste txikia ongi ikusten ez duten edo argi bizian lan egiten duten pertsonentzat.
Aldaketa aplikatzeko, programa berriro abiarazten da. Ezarpena hizkuntza-edizio honetarako gordetzen da.');
INSERT INTO t_textes (id_textes, textes) VALUES ('03_accessibility', 'Nola erabil dezakeen edonork programa hau
1. Botoi bakoitzak zer egiten duen esaten duen argibide-testu bat du, eta pantaila-irakurgailuek haren izen gisa irakurtzen dute.
2. Pantailetako testu guztiak edizioaren beraren testuetatik datoz; horrela, edizio bakoitza hizkuntza bakarrean irakurtzen da.
3. Kontraste handiak pantaila guztietako koloreak zuriz eta beltzez ordezten ditu.
4. Kontraste handian, atal-botoien irudien ordez irudi soilak agertzen dira.
5. Leihoak teklatuarekin bakarrik erabil daitezke: tabulazio-teklak kontrol batetik bestera eramaten du, ordena finko batean.
6. Leiho bakoitzeko laguntza-botoiak edizio honen laguntza irekitzen du.
7. Grafikoek izenburua, ardatzen izenak eta serieen izenak dituzte, eta haien balioak saretetan ere zerrendatzen dira.
8. Semaforoen egoerak izenez adierazten dira (berdea, anbarra, gorria) balioaren leihoan eta memorian, ez kolorez bakarrik.
9. Ez aplikagarriaren marka beti da markatutako kontrol-lauki bat, ez kolore bat bakarrik.
10. Datak egun, hilabete eta urte ordenan idazten dira.
11. Testu luzeak beren koadroen barruan korritzen dira, moztu beharrean.
12. Memoriak izenburu zenbakidunak eta aurkibide bat ditu, irakurlea erraz mugi dadin haren barruan.');

-- The assessed enterprise: one row, filled in by the user in the company form.
INSERT INTO t_empresa (codigo, nom, direccio, localitat, naturalesa, forma_juridica, numero_treballadors, telefon, fax, mail, web)
VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Vector names, shown beside an indicator.
INSERT INTO t_vectors (id_vector, des_cat) VALUES (1, 'Ekonomikoa');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (2, 'Ingurumenekoa');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (3, 'Soziala');

-- Evaluation items, listed by position (position = key). arxiu is the item's document in
-- docs/<language>/ (the same file name in every edition), shown when arxiu_sn is 1; the attachment
-- field is shown when adjunt_sn is 1. Item 5 opens the company form and titles the report's company
-- block. Positions 17, 18 and 19 offer the GRI table, the social-economy table and the verification
-- checklist in their attachment field until the user attaches a file: 17 does so when adjunt is
-- NULL, 18 and 19 only when it is not NULL, so those two start with ''. Only nom and descripcio
-- are translated.
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (1, 'Aurkezpen-gutuna', 'Kontseilu errektorearen gutun laburra, memoria aurkezten duena eta bazkide guztien izenean sinatua. Erantsi sinatutako gutuna, paperean baduzue.', 'presentacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (2, 'Memoria honi buruz', 'Memoriak hartzen duen aldia, nork eta nola prestatu duen, eta kooperatibaren zer zati hartzen dituen barne.', 'abast_memoria.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (3, 'Kooperatibaren historia eta jarduera', 'Nola eta noiz sortu zen kooperatiba, zer egiten duen, non lan egiten duen eta urteko gertakari nagusiak.', 'historia_activitat.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (4, 'Misioa, ikuspegia eta balioak', 'Zergatik dagoen kooperatiba, non egon nahi duen urte batzuk barru eta zer balio dauden haren erabakien oinarrian. Estatutuak edo balioen adierazpena erants ditzakezue.', 'missio_valors.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (5, 'Enpresaren datuak', 'Kooperatibaren izena, helbidea, forma juridikoa, langile kopurua eta harremanetarako datuak. Berariazko inprimaki batean sartzen dira.', NULL, 0, NULL, 0, 'w_empresa', 1);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (6, 'Gobernua eta parte-hartze demokratikoa', 'Nola hartzen diren erabakiak: batzar nagusia, kontseilu errektorea, batzordeak, eta bazkideek nola hartzen duten parte. Organigrama erants dezakezue.', 'govern_participacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (7, 'Bazkideak eta langileak', 'Kooperatiba osatzen duten pertsonak: bazkideak eta langileak, haien lan-baldintzak, prestakuntza eta berdintasuna.', 'persones.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (8, 'Interes-taldeak eta elkarrizketa', 'Kooperatibak eragiten dien edo kooperatiba zeinen mende dagoen pertsona-taldeak, talde bakoitzak zer espero duen, eta kooperatibak nola entzuten eta erantzuten dien. Interes-taldeen mapa erants dezakezue.', 'grups_interes.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (9, 'Bektore ekonomikoa', 'Urteko emaitza ekonomikoak, soberakina nola banatzen den eta kooperatibak nola eusten dion bere bideragarritasunari: bektore ekonomikoko konpromisoen laburpena. Urteko kontuak erants ditzakezue.', 'vector_economic.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (10, 'Ingurumen-bektorea', 'Kooperatibak ingurumenean duen eragina: energia, ura, materialak, hondakinak eta garraioa; ingurumen-bektoreko konpromisoen laburpena. Kontsumo-erregistroak erants ditzakezue.', 'vector_ambiental.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (11, 'Gizarte-bektorea', 'Kooperatibak pertsonei eta gizarteari ematen diena: enplegua, osasuna eta segurtasuna, berdintasuna, prestakuntza eta komunitatea; gizarte-bektoreko konpromisoen laburpena. Berdintasun-plana edo prestakuntza-plana erants dezakezue.', 'vector_social.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (12, 'Kooperatiben arteko lankidetza eta komunitatea', 'Beste kooperatiba batzuekin eta gizarte-ekonomiako erakundeekin egindako lana, eta tokiko komunitateari emandako laguntza. Erantsi akordioen edo proiektu bateratuen zerrenda.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (13, 'Galdetegiaren emaitzak', 'Galdetegiak erakusten duena: erantzunik altuenak eta baxuenak dituzten bektoreak. Radar-grafikoa eta erantzunak galdetegiaren atalean eta galdetegiaren txostenean daude.', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (14, 'Indarguneak eta hobetu beharrekoak', 'Kooperatibak ondo egiten duena eta hobetu beharko lukeena, galdetegitik, konpromisoetatik eta adierazleetatik ateratakoa.', 'punts_forts_millora.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (15, 'Hobekuntza-plana', 'Datorren urterako ekintzak: zer, nork, noiz, zer baliabiderekin eta nola neurtuko den aurrerapena. Plana kalkulu-orri gisa erants dezakezue.', 'pla_millora.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (16, 'Memoriaren komunikazioa', 'Nola iristen den memoria bazkideengana eta gainerako interes-taldeengana, eta nola bidal ditzaketen beren iruzkinak. Erantsi komunikazio-plana edo argitaratutako bertsioa.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (17, 'GRI erreferentzien taula', 'Memoriaren zein itemek erantzuten dien GRI iraunkortasun-txostenen estandarretako gai bakoitzari. Eranskinaren eremuak bete beharreko taula huts bat eskaintzen du.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (18, 'Gizarte-ekonomiaren printzipioen taula', 'Kooperatibak gizarte-ekonomiaren printzipio bakoitza nola aplikatzen duen eta memoriak non erakusten duen. Eranskinaren eremuak bete beharreko taula bat eskaintzen du.', NULL, 0, '', 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (19, 'Memoriaren egiaztapena', 'Nork egiaztatu duen memoria, zer iturriren arabera, eta noiz onartu duen batzar nagusiak. Eranskinaren eremuak bete eta sinatu beharreko egiaztapen-zerrenda bat eskaintzen du.', NULL, 0, '', 1, NULL, 0);

-- Questionnaire, stored in vector order (all of vector 1, then 2, then 3) so that the labels of
-- the radar chart follow the positions of the list. preg_cat at most 200 characters, but it must
-- fit a two-line box: keep a translation under about 130. des_cat is shown in a box without a
-- scroll bar: keep it under about 300. The answer starts at 0 and the notes empty.
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (1, 1, 'Kooperatibak azken ekitaldi ekonomiko gehienak emaitza positiboarekin itxi ditu?', 'Begiratu azken hiru ekitaldietako emaitzak. Urte bateko galera ez da porrota, baldin eta kooperatibak badaki zergatik gertatu den eta suspertzeko plan bat badu.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (2, 1, 'Urteko kontuak hitz argiz azaltzen zaizkie bazkideei, haiek bozkatu aurretik?', 'Pentsatu bilera batean, idatzizko laburpen labur batean edo kontuak eramaten dituen pertsonaren bisita batean, bazkide guztiek uler dezaten zer esan nahi duten zifrek.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (3, 1, 'Kontuak kanpoko auditoria batek edo bazkideen kontrol-batzorde batek egiaztatzen ditu?', 'Bi moduek balio dute, egiaztapena urtero egiten bada eta haren ondorioak batzar nagusiari jakinarazten bazaizkio.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (4, 1, 'Kooperatibak legeak eskatzen duen gutxienekoa baino erreserba gehiago bideratzen du?', 'Erreserbek lanpostuak babesten dituzte urte txarretan. Alderatu iaz erreserbetara bideratu zena legezko gutxienekoarekin.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (5, 1, 'Soberakina batzar nagusiak onartutako arauen arabera banatzen da?', 'Arauek zehazten dute zer zati doan erreserbetara, hezkuntza eta sustapen funtsera, bazkideei eta beste helburu batzuetara, eta ekitaldia itxi aurretik ezagutzen dira.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (6, 1, 'Kooperatibak tokiko hornitzaileei erosten die ahal duen guztietan?', 'Tokikoa da errepidez egun batean entregatzeko bezain hurbil dagoena. Zenbatu urteko erosketak hornitzailearen helbidearen arabera.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (7, 1, 'Kooperatibak beste kooperatiba batzuei eta gizarte-ekonomiako erakundeei erosten die?', 'Sartu kooperatibak, mutualitateak, gizarte-enpresak eta elkarteak. Kooperatiben arteko lankidetza printzipio kooperatiboetako bat da.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (8, 1, 'Kooperatibak hornitzaileei adostutako epean ordaintzen die?', 'Hornitzaile txikiak garaiz kobratzearen mende daude. Alderatu ordainketaren batez besteko epea adostutako edo legeak ezarritako epearekin.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (9, 1, 'Kooperatibaren prezioek soldata bidezkoak eta bere lanaren benetako kostuak estaltzen dituzte?', 'Prezio baxuegiek bezeroak erakar ditzakete, baina arriskuan jartzen dituzte bazkideen ordainsariak eta kooperatibaren etorkizuna.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (10, 1, 'Kooperatibak bere dirua banku etiko edo kooperatiboetan gordetzen du?', 'Banku etikoek eta kooperatiboek helburu sozial edo ingurumenekoa duten proiektuei ematen diete mailegua, eta zer finantzatzen duten argitaratzen dute.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (11, 2, 'Kooperatibak urtero erabiltzen duen elektrizitatea eta erregaia erregistratzen ditu?', 'Fakturek ematen dituzte zifrak. Idatzi irakurketak hiruhilekoan behin unitate berean, urteak alderatu ahal izateko.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (12, 2, 'Kooperatibak erabiltzen duen energiaren zati bat iturri berriztagarrietatik dator?', 'Zenbatu hornitzaile berriztagarri bati erositako elektrizitatea, eguzki-panel propioak eta beste iturri garbi batzuk.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (13, 2, 'Kooperatibak neurririk hartu du azken urtean energia gutxiago erabiltzeko?', 'Adibidez, isolamendu hobea, makina eta argiztapen eraginkorrak, edo ekipoak lanorduetatik kanpo itzaltzea.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (14, 2, 'Kooperatibak badaki zenbat ur erabiltzen duen, eta gutxiago erabiltzen saiatzen da?', 'Irakurri kontagailua edo fakturak. Ihesetan, txorrotetan eta garbiketa-ohituretan aurrez daiteke ura, gehienetan.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (15, 2, 'Hondakinak lantoki guztietan bereizten dira eta dagokien bilketa-gunera eramaten dira?', 'Papera, plastikoak, beira, hondakin organikoak eta arriskutsua den oro, kooperatibaren egoitza guztietan.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (16, 2, 'Materialak erostean, kooperatibak birziklatuak, ziurtatuak edo tokikoak aukeratzen ditu?', 'Begiratu urteko material nagusiak: zer zati zen birziklatua, zer zatik zuen ingurumen-etiketa eta zer zati zetorren hurbiletik?', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (17, 2, 'Produktu arriskutsuak modu seguruan biltegiratu, erabili eta deuseztatzen dira?', 'Garbiketa-produktuek, pinturek, olioek, pilek eta hondakin elektronikoek biltegiratze segurua eta biltzaile baimendu bat behar dituzte.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (18, 2, 'Bazkideak oinez, bizikletaz, garraio publikoan edo autoa partekatuz joaten dira lanera?', 'Kalkulatu lanegunen zer proportziotan etortzen den jendea lanera autoan bakarrik gidatu gabe.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (19, 2, 'Kooperatibaren produktuak eta zerbitzuak irauteko, konpontzeko edo berrerabiltzeko diseinatuta daude?', 'Diseinu iraunkorrak, ordezko piezek, konponketa-zerbitzuek eta berrerabilpenak murrizten dute kooperatibak eskaintzen duenaren eragina.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (20, 2, 'Bazkideek baliabideak aurrezteko eta ingurumena zaintzeko prestakuntza jasotzen dute?', 'Urteko saio labur batek, jardunbide egokien gida batek edo ingurumenaren arduradun den pertsona batek, denek balio dute.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (21, 3, 'Kooperatiban lan egiten duten pertsona gehienek kontratu egonkorra dute?', 'Zenbatu kontratu mugagabea edo bazkide-izaera egonkorra duten bazkideak eta langileak, urtean lan egin duten pertsona guztien aldean.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (22, 3, 'Soldata altuenaren eta baxuenaren arteko aldea adostuta dago eta txiki mantentzen da?', 'Zatitu urteko soldata altuena baxuenaz, lanordu berdinetarako. Kooperatiba askok muga bat adosten dute beren arauetan.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (23, 3, 'Laneko arriskuak prebenitzeko plan bat dago, eta urtero berrikusten da?', 'Planak lanpostu bakoitzaren arriskuak, hartutako neurriak eta arduraduna zehazten ditu. Berrikusi edozein istripuren ondoren.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (24, 3, 'Emakumeek eta gizonek aukera berberak dituzte kargu guztietarako, kontseilu errektorea barne?', 'Begiratu nork betetzen duen kargu mota bakoitza, nola aukeratzen diren pertsonak eta lan berdinagatik soldata berdina ordaintzen den.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (25, 3, 'Pertsonek beren lanordutegia egokitu dezakete seme-alabak edo senideak zaintzeko?', 'Ordutegi malguek, baimenek eta lanaldi murriztuek laguntzen diete pertsonei lana bizitza pertsonalarekin uztartzen.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (26, 3, 'Bazkide eta langile guztiek prestakuntzaren bat jasotzen dute urtean zehar?', 'Zenbatu ikastaroak, tailerrak eta lanean ikasitakoa, kooperatibak ordaindua izan edo beste bazkide batzuek emana.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (27, 3, 'Bazkide berriek kooperatibaren balioei eta lan egiteko moduari buruzko prestakuntza jasotzen dute?', 'Harrera-saio bat estatutuei, bazkideen eskubide eta betebeharrei eta printzipio kooperatiboei buruz.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (28, 3, 'Kooperatiban lan egiten duten pertsonek parte hartzen dute beren lana nola antolatzen den erabakitzean?', 'Talde-bilerek, plangintza partekatuak eta proposamenetarako bide irekiek, denek balio dute, batzar nagusiaz gain.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (29, 3, 'Kooperatibak lana eskaintzen die lana aurkitzeko zailtasunak dituzten pertsonei?', 'Adibidez, desgaitasuna duten pertsonei, denbora luzez langabezian egon direnei edo lehen lana bilatzen ari diren gazteei.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (30, 3, 'Kooperatibak tokiko komunitateko proiektuetan parte hartzen du edo haiek babesten ditu?', 'Laguntza dirua izan daiteke, boluntariotza-orduak, lokalen lagapena edo ikasleentzako praktikak.', '', 0);

-- Commitments of the three vectors (1 to 6 economic, 7 to 12 environmental, 13 to 19 social).
-- num_compromis equals id_compromis: indicators and report rows refer to a commitment by it.
-- nom_cat at most 75 characters; des_cat is shown in a box without a scroll bar (keep it under
-- about 300 characters); prac_cat, the good practices, has one practice per line. Value, mark and
-- notes start at 0, 0 and empty.
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (1, 1, 1, 'Kooperatibaren bideragarritasun ekonomikoa',
    'Kooperatibak bere jarduerari eta lanpostuei eusten die denboran zehar: kostuak estaltzeko adina irabazten du, bere etorkizunean inbertitzen du eta urte txar bati aurre egin diezaioke bazkideak arriskuan jarri gabe.',
    'Egin aurrekontu bat urtero, eta alderatu benetako zifrekin hiruhilekoan behin.
Eutsi bezero handienaren diru-sarrerei guztizkoaren herenaren azpitik.
Onartu hurrengo hiru urteetarako plan bat batzar nagusian.
Bildu erreserbak urte onetan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (2, 2, 1, 'Soberakinaren banaketa bidezkoa',
    'Urteko soberakina batzar nagusiak onartutako arau argien arabera banatzen da, bazkideen itzulkina, erreserbak eta hezkuntza eta sustapen funtsa orekatuz.',
    'Argitaratu banaketa-arauak haiek bozkatuko dituen batzarraren aurretik.
Bideratu soberakinaren zati bat banaezinak diren erreserbetara.
Erabili hezkuntza eta sustapen funtsa prestakuntzarako eta komunitaterako.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (3, 3, 1, 'Tokiko eta gizarte-ekonomiako erosketak',
    'Kooperatibak tokiko ekonomia eta bere balioak partekatzen dituzten beste erakunde batzuk indartzen dituen lekuetan gastatzen du bere dirua.',
    'Izan tokiko eta gizarte-ekonomiako hornitzaileen zerrenda bat, eta berrikusi urtero.
Eskatu aurrekontua kooperatiba bati, beste motatako enpresa bati erosi aurretik.
Batu beste kooperatiba batzuekin erosketa-taldeetan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (4, 4, 1, 'Kontu gardenak, bazkide guztientzat irekiak',
    'Bazkide guztiek ikus eta uler ditzakete kontuak, eta kontuak eramaten dituztenengandik independentea den norbaitek egiaztatzen ditu.',
    'Bidali kontuak eta azalpen labur bat bazkide guztiei batzarraren aurretik.
Egin kontu irekien jardunaldi bat urtean behin.
Eman kontuak auditatzera, edo bazkideen batzorde bati berrikusteko.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (5, 5, 1, 'Prezio bidezkoak eta ordainketa puntuala',
    'Kooperatibak soldata bidezkoak eta benetako kostuak estaltzen dituzten prezioak ezartzen ditu, eta hornitzaileei garaiz ordaintzen die, berari ordaintzea espero duen bezala.',
    'Kalkulatu produktu edo zerbitzu bakoitzaren kostu osoa, soldata bidezkoa barne.
Ordaindu hornitzaile txikiei hogeita hamar egunen barruan.
Azaldu prezioa bezeroei merkatukoa baino altuagoa denean.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (6, 6, 1, 'Finantza etikoak',
    'Kooperatibaren aurrezkiek eta maileguek pertsonen zerbitzura dagoen ekonomia bat babesten dute: haren dirua proiektu sozialetan eta ingurumenekoetan inbertitzen duten bankuetan dago.',
    'Ireki kontu bat banku etiko edo kooperatibo batean.
Eraman hara aurrezkiak eta kontu korronte nagusia, pixkanaka.
Egin bankuko bazkide, eta hartu parte haren batzarretan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (7, 7, 2, 'Energia aurreztea eta energia berriztagarriak',
    'Kooperatibak badaki zenbat energia erabiltzen duen, urtero gutxiago erabiltzen du eta gero eta zati handiagoa hartzen du iturri berriztagarrietatik.',
    'Idatzi kontagailuen irakurketak hiruhilekoan behin.
Itzali makinak, argiak eta berogailua lanorduetatik kanpo.
Aukeratu elektrizitate berriztagarriaren hornitzaile bat, edo jarri eguzki-panelak.
Erosi ekipo eraginkorrak zerbait ordeztu behar denean.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (8, 8, 2, 'Uraren erabilera arduratsua',
    'Kooperatibak erabiltzen duen ura neurtzen du eta ez du alferrik galtzen, ez bere lokaletan ezta bere jardueran ere.',
    'Irakurri kontagailua hiruhilekoan behin eta bilatu ihesak.
Jarri ura aurrezten duten txorrotak eta zisternak.
Berrerabili ura jarduerak ahalbidetzen duen lekuetan.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (9, 9, 2, 'Hondakin gutxiago, hobeto bereizi eta birziklatuak',
    'Kooperatibak urtero hondakin gutxiago sortzen ditu, sortzen dituenak bereizten ditu eta mota bakoitza tratamendu egokira iristen dela ziurtatzen du.',
    'Jarri hondakin mota bakoitzerako edukiontziak lantoki guztietan.
Eskatu hornitzaileei ontziak jasotzeko.
Eman hondakin arriskutsuak biltzaile baimendu bati eta gorde agiriak.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (10, 10, 2, 'Pertsonen eta salgaien garraio jasangarria',
    'Salgaiak eta pertsonak jarduerak ahalbidetzen duen modurik garbienean mugitzen dira, eta kooperatibaren ibilgailuek kilometro gutxiago egiten dituzte.',
    'Planifikatu banaketa-ibilbideak kilometro gutxiago egiteko.
Sustatu lanera oinez, bizikletaz, garraio publikoan edo autoa partekatuz joatea.
Aukeratu isurpen txikiko ibilgailuak flota berritzean.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (11, 11, 2, 'Material arduratsuak eta produktu iraunkorrak',
    'Kooperatibak eragin txikiko materialak aukeratzen ditu, eta irauten duten eta konpondu eta berrerabil daitezkeen produktuak eta zerbitzuak diseinatzen ditu.',
    'Lehenetsi material birziklatuak, ziurtatuak edo tokikoak.
Eskaini konponketak eta ordezko piezak kooperatibak saltzen duenerako.
Diseinatu berrerabil edo birzikla daitezkeen ontziak.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (12, 12, 2, 'Ingurumen-prestakuntza eta -sentsibilizazioa',
    'Bazkideek eta langileek badakite zer ingurumen-eragin duen beren lanak eta nola murriztu, eta kooperatibak ikasten duena partekatzen du.',
    'Egin ingurumenari buruzko saio labur bat urtero.
Idatzi jardunbide egokien gida bat eta eman bazkide berri bakoitzari.
Izendatu ingurumen-zifren arduradun bat.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (13, 13, 3, 'Enplegu egonkorra eta kalitatezkoa',
    'Kooperatibak lanpostu egonkorrak eskaintzen ditu, soldata bidezkoarekin eta ordutegi zentzuzkoarekin, eta soldata altuenaren eta baxuenaren arteko aldea txiki mantentzen du.',
    'Eskaini bazkide izateko aukera langileei, proba-aldi baten ondoren.
Adostu muga bat soldata altuenaren eta baxuenaren arteko aldeari.
Erabili aldi baterako kontratuak benetako lan-puntetarako bakarrik.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (14, 14, 3, 'Laneko osasuna eta segurtasuna',
    'Kooperatibak lanpostu bakoitzaren arriskuak prebenitzen ditu, istripu bakoitzetik ikasten du eta bertan lan egiten duten pertsonen osasuna zaintzen du.',
    'Berrikusi arriskuen prebentzio-plana urtero eta edozein istripuren ondoren.
Prestatu pertsona berri bakoitza bere lanpostuko arriskuei buruz.
Eman babes-ekipoak eta egiaztatu erabiltzen direla.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (15, 15, 3, 'Aukera-berdintasuna eta aniztasuna',
    'Emakumeek eta gizonek aukera berberak dituzte kargu guztietarako eta soldata bera balio bereko lanagatik, eta kooperatibak edozein jatorritako pertsonak hartzen ditu.',
    'Onartu urteko helburuak dituen berdintasun-plan bat.
Zaindu emakumeen eta gizonen arteko oreka kontseilu errektorean.
Eskaini lana lana aurkitzeko zailtasunak dituzten pertsonei.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (16, 16, 3, 'Lanaren eta bizitza pertsonalaren arteko oreka',
    'Pertsonek beren lana familia- eta bizitza pertsonalarekin uztar dezakete, ordutegi malguei, baimenei eta lanaldi murriztuei esker.',
    'Adostu sartzeko eta irteteko ordu malguak.
Erantzun idatziz baimen- edo lanaldi-murrizketa eskaera guztiei.
Saihestu bilerak lanorduetatik kanpo.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (17, 17, 3, 'Prestakuntza eta hezkuntza kooperatiboa',
    'Bazkide eta langile guztiek ikasten dute urtean zehar, eta bazkide berriek ikasten dute nola funtzionatzen duen kooperatiba batek eta zer defendatzen duen.',
    'Egin prestakuntza-plan bat urtero, pertsonek adierazten dituzten beharretatik abiatuta.
Ezarri prestakuntza-aurrekontu bat pertsona bakoitzeko.
Eskaini bazkide berri bakoitzari harrera-saio bat estatutuei eta printzipio kooperatiboei buruz.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (18, 18, 3, 'Bazkideen parte-hartzea erabakietan',
    'Bazkideek modu demokratikoan gobernatzen dute kooperatiba, eta bertan lan egiten duten pertsonek parte hartzen dute beren lanari buruzko erabakietan.',
    'Bidali batzarraren dokumentuak bilera baino askoz lehenago.
Egin talde-bilera erregularrak, aktekin.
Txandakatu kontseilu errektoreko karguak.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (19, 19, 3, 'Tokiko komunitatearekiko konpromisoa',
    'Kooperatiba lan egiten duen lekuaren parte da: tokiko proiektuak babesten ditu, eskolekin eta elkarteekin lan egiten du eta bere ezagutza partekatzen du.',
    'Bideratu hezkuntza eta sustapen funtsaren zati bat tokiko proiektuetara.
Eskaini praktikak ikasleei.
Hartu parte gizarte-ekonomiako tokiko sareetan.',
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
VALUES (1, 1, 1, 1, 'Urteko fakturazioa eta emaitza',
    'Salmenten eta zerbitzuen diru-sarrerak, eta zergen aurreko emaitza, ekitaldi ekonomiko bakoitzaren itxieran.',
    2, 0, 1, 0, 2, 'Euroak', 'Urtea', 'Fakturazioa', 'Emaitza', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (2, 1, 1, 2, 'Funts propioak, aktibo osoaren ehuneko gisa',
    'Kooperatibaren ondasunetatik zenbat finantzatzen den funts propioekin (kapitala eta erreserbak), eta ez zorrarekin.',
    6, 0, 0, 0, 2, 'Ehunekoa', 'Urtea', 'Aktibo osoa', 'Funts propioak', 'Zorrak eta beste finantzaketa', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (3, 1, 1, 3, 'Batzarrak onartutako hiru urteko plana',
    'Berdea, hurrengo hiru urteetarako plan bat onartuta eta indarrean dagoenean; anbarra, prestatzen ari den bitartean; gorria, planik ez dagoenean.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (4, 1, 2, 1, 'Soberakinaren banaketa',
    'Azken ekitaldi ekonomikoko soberakina nola banatu zen.',
    5, 0, 1, 1, 4, 'Euroak', 'Helburua', 'Erreserbak', 'Hezkuntza eta sustapen funtsa', 'Bazkideak', 'Beste helburu batzuk', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (5, 1, 2, 2, 'Batzarrak onartutako banaketa-arauak',
    'Berdea, batzar nagusiak soberakina banatzeko idatzizko arauak onartu dituenean.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (6, 1, 3, 1, 'Erosketak, jatorriaren arabera',
    'Urteko erosketak, hornitzailea non dagoen kontuan hartuta: tokikoa (errepidez egun batera), eskualdekoa edo urrunagokoa.',
    4, 0, 1, 0, 3, 'Euroak', 'Urtea', 'Tokikoa', 'Eskualdekoa', 'Bestelakoa', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (7, 1, 3, 2, 'Gizarte-ekonomiako hornitzaileei egindako erosketak',
    'Erosketa guztietatik kooperatibei eta gizarte-ekonomiako beste erakunde batzuei egindakoen proportzioa.',
    6, 0, 0, 1, 2, 'Ehunekoa', 'Urtea', 'Erosketa guztiak', 'Gizarte-ekonomia', 'Beste hornitzaile batzuk', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (8, 1, 4, 1, 'Kontu auditatuak edo berrikusiak',
    'Berdea, urteko kontuak auditatu direnean edo bazkideen batzorde batek berrikusi dituenean; anbarra, berrikuspena abian dagoenean.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (9, 1, 4, 2, 'Batzarraren aurretik bazkide guztiei bidalitako kontuak',
    'Berdea, bazkide guztiek kontuak eta haien azalpena jaso dituztenean, kontuak bozkatu zituen batzarraren aurretik.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (10, 1, 5, 1, 'Hornitzaileei ordaintzeko batez besteko epea',
    'Faktura baten eta haren ordainketaren arteko batez besteko egun kopurua, urte osorako.',
    3, 0, 1, 0, 1, 'Egunak', 'Urtea', 'Egunak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (11, 1, 5, 2, 'Berandu ordaindutako fakturak',
    'Urtean jasotako fakturak, eta horietatik zenbat ordaindu ziren adostutako dataren ondoren.',
    2, 0, 0, 0, 2, 'Fakturak', 'Urtea', 'Jasotakoak', 'Berandu ordainduak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (12, 1, 6, 1, 'Banku etiko edo kooperatiboetan gordetako dirua',
    'Kooperatibaren gordailuetatik banku etiko edo kooperatiboetan dagoen proportzioa, urte bakoitzaren itxieran.',
    6, 0, 0, 1, 2, 'Ehunekoa', 'Urtea', 'Gordailu guztiak', 'Banku etiko edo kooperatiboak', 'Beste banku batzuk', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (13, 1, 6, 2, 'Banku etiko edo kooperatibo bateko bazkidea',
    'Berdea, kooperatiba banku etiko edo kooperatibo bateko bazkidea denean.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (14, 2, 7, 1, 'Erabilitako energia',
    'Aldian erabilitako elektrizitatea, gasa eta erregaia, dena kilowatt-ordutan.',
    4, 0, 1, 0, 3, 'kWh', 'Aldia', 'Elektrizitatea', 'Gasa', 'Erregaia', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (15, 2, 7, 2, 'Energia iturriaren arabera, azken aldian',
    'Azken aldian erabilitako energia iturrien artean nola banatu zen.',
    5, 0, 1, 0, 5, 'kWh', 'Iturria', 'Hornidura berriztagarria', 'Bestelako hornidura', 'Eguzki-panel propioak', 'Gasa', 'Erregaia', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (16, 2, 7, 3, 'Indarrean dagoen energia aurrezteko plana',
    'Berdea, energia gutxiago erabiltzeko neurriak dituen plan bat indarrean dagoenean; anbarra, prestatzen ari den bitartean.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (17, 2, 8, 1, 'Erabilitako ura',
    'Aldi bakoitzean erabilitako ur-metro kubikoak, kontagailutik edo fakturetatik.',
    3, 0, 1, 0, 1, 'm³', 'Aldia', 'Metro kubikoak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (18, 2, 8, 2, 'Ura aurrezten duten txorrotak eta zisternak jarrita',
    'Berdea, txorrota eta zisterna guztiek ura aurrezten dutenean; anbarra, batzuek bakarrik aurrezten dutenean.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (19, 2, 9, 1, 'Hondakinak, motaren arabera',
    'Urtean sortutako hondakinen kilogramoak, motaren arabera.',
    2, 0, 1, 0, 4, 'kg', 'Urtea', 'Papera eta kartoia', 'Plastikoak', 'Organikoak', 'Bestelakoa', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (20, 2, 9, 2, 'Birziklatzeko bereizitako hondakinak',
    'Hondakin guztietatik bereizi eta birziklatzera eraman zenaren proportzioa.',
    6, 0, 1, 0, 2, 'Ehunekoa', 'Urtea', 'Hondakin guztiak', 'Bereiziak', 'Bereizi gabeak', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (21, 2, 9, 3, 'Biltzaile baimendu bati emandako hondakin arriskutsuak',
    'Berdea, urteko hondakin arriskutsu guztiak biltzaile baimendu batengana joan direnean eta agiriak gordeta daudenean.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (22, 2, 10, 1, 'Kooperatibaren ibilgailuek egindako kilometroak',
    'Kooperatibaren furgonetek eta autoek urtean egindako kilometroak.',
    3, 0, 1, 0, 2, 'km', 'Urtea', 'Furgonetak', 'Autoak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (23, 2, 10, 2, 'Auto pribaturik gabeko joan-etorriak lanera',
    'Lagin-aste bateko lanerako joan-etorri guztietatik oinez edo bizikletaz eta garraio publikoan egindakoen proportzioa.',
    6, 0, 0, 0, 3, 'Ehunekoa', 'Urtea', 'Joan-etorri guztiak', 'Oinez edo bizikletaz', 'Garraio publikoan', 'Auto pribatuan', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (24, 2, 11, 1, 'Material birziklatu, ziurtatu edo tokikoen erosketak',
    'Urtean material birziklatu edo ziurtatuetan eta tokiko hornitzaileen materialetan gastatutako dirua.',
    4, 0, 1, 0, 2, 'Euroak', 'Urtea', 'Birziklatuak edo ziurtatuak', 'Tokikoa', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (25, 2, 11, 2, 'Konpondutako edo berrerabilitako produktuak',
    'Kooperatibak urtean konpondu dituen edo bigarren erabilera bat eman dien unitateak.',
    2, 0, 0, 0, 1, 'Unitateak', 'Urtea', 'Unitateak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (26, 2, 12, 1, 'Ingurumen-prestakuntzako orduak',
    'Bazkideek eta langileek urtean ingurumenari buruz jasotako prestakuntza-orduak, guztira.',
    3, 0, 0, 0, 1, 'Orduak', 'Urtea', 'Orduak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (27, 2, 12, 2, 'Ingurumen-jardunbide egokien gida partekatua',
    'Berdea, bazkide guztiek kooperatibaren ingurumen-jardunbide egokien gida jaso dutenean.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (28, 3, 13, 1, 'Kooperatiban lan egiten duten pertsonak, kontratu motaren arabera',
    'Urtearen itxieran kooperatiban lan egiten zuten pertsonak, kontratu motaren arabera.',
    4, 0, 1, 1, 3, 'Pertsonak', 'Urtea', 'Bazkideak', 'Langile finkoak', 'Aldi baterako langileak', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (29, 3, 13, 2, 'Kontratu mugagabeak',
    'Kontratu guztietatik mugagabeak direnen proportzioa, bazkideak barne.',
    6, 0, 1, 0, 2, 'Ehunekoa', 'Urtea', 'Kontratu guztiak', 'Mugagabeak', 'Aldi baterakoak', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (30, 3, 13, 3, 'Soldata altuenaren eta baxuenaren arteko ratioa',
    'Urteko soldata altuena baxuenaz zatituta, lanordu berdinetarako.',
    3, 0, 1, 1, 1, 'Aldiz', 'Urtea', 'Ratioa', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (31, 3, 14, 1, 'Lan-istripuak eta galdutako egunak',
    'Urteko lan-istripuak eta haien ondorioz galdutako lanegunak.',
    2, 0, 1, 0, 2, 'Kopurua', 'Urtea', 'Istripuak', 'Galdutako egunak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (32, 3, 14, 2, 'Aurten berrikusitako arriskuen prebentzio-plana',
    'Berdea, arriskuen prebentzio-plana aurten berrikusi denean; anbarra, berrikuspena abian dagoenean.',
    1, 0, 1, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (33, 3, 15, 1, 'Emakumeak bazkideen artean',
    'Emakumeen proportzioa bazkide guztien artean, urte bakoitzaren itxieran.',
    6, 0, 0, 1, 2, 'Ehunekoa', 'Urtea', 'Bazkide guztiak', 'Emakumeak', 'Gainerako bazkideak', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (34, 3, 15, 2, 'Kontseilu errektorea, generoaren arabera',
    'Gaur egun kargua betetzen ari diren kontseilu errektoreko kideak, generoaren arabera.',
    5, 0, 1, 1, 2, 'Pertsonak', 'Generoa', 'Emakumeak', 'Gizonak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (35, 3, 15, 3, 'Pertsonak, adin-taldearen arabera',
    'Bazkideak eta langileak urte bakoitzaren itxieran, adin-taldearen arabera.',
    4, 0, 1, 0, 5, 'Pertsonak', 'Urtea', '25 urtetik behera', '25etik 34ra', '35etik 44ra', '45etik 54ra', '55 eta gehiago', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (36, 3, 15, 4, 'Indarrean dagoen berdintasun-plana',
    'Berdea, urteko helburuak dituen berdintasun-plan bat indarrean dagoen bitartean; anbarra, prestatzen ari den bitartean.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (37, 3, 16, 1, 'Ordutegi malgua edo baimena izateko eskaerak',
    'Urtean egindako ordutegi malgu, baimen edo lanaldi murriztuko eskaerak, eta horietatik zenbat onartu ziren.',
    2, 0, 1, 0, 2, 'Eskaerak', 'Urtea', 'Eskatuak', 'Onartuak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (38, 3, 17, 1, 'Prestakuntza-orduak, taldearen arabera',
    'Urtean jasotako prestakuntza-orduak, talde bakoitzeko guztira.',
    3, 0, 1, 1, 4, 'Orduak', 'Urtea', 'Bazkideak', 'Langileak', 'Kontseilu errektorea', 'Bazkide berriak', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (39, 3, 17, 2, 'Prestakuntza-aurrekontua pertsona bakoitzeko',
    'Urtean prestakuntzan gastatutako dirua, bazkide eta langile kopuruaz zatituta.',
    3, 0, 0, 0, 1, 'Euroak', 'Urtea', 'Euro pertsona bakoitzeko', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (40, 3, 17, 3, 'Bazkide berrientzako harrera-prestakuntza',
    'Berdea, aurten sartu diren bazkide guztiek harrera-saioa jaso dutenean.',
    1, 0, 0, 1, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (41, 3, 18, 1, 'Batzar nagusirako asistentzia',
    'Urteko ohiko batzar nagusira bertaratu ziren bazkideen proportzioa, aurrez aurre edo ordezkaritza bidez.',
    6, 0, 0, 1, 2, 'Ehunekoa', 'Urtea', 'Bazkide guztiak', 'Bertaratuak', 'Bertaratu gabeak', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (42, 3, 18, 2, 'Egindako talde-bilerak',
    'Lan-taldeek urtean egindako bilerak, aktekin.',
    3, 0, 0, 0, 1, 'Bilerak', 'Urtea', 'Bilerak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (43, 3, 19, 1, 'Tokiko proiektuei emandako dirua',
    'Urtean tokiko komunitateko proiektuei emandako dirua, hezkuntza eta sustapen funtsetik edo beste bide batetik.',
    2, 0, 1, 1, 1, 'Euroak', 'Urtea', 'Euroak', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (44, 3, 19, 2, 'Boluntariotza- eta praktika-orduak',
    'Bazkideek urtean tokiko proiektuetan boluntario gisa emandako orduak, eta ikasleei eskainitako praktika-orduak.',
    4, 0, 0, 1, 2, 'Orduak', 'Urtea', 'Boluntariotza', 'Praktikak', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (45, 3, 19, 3, 'Eskolekin eta tokiko elkarteekin akordioak',
    'Berdea, kooperatibak gutxienez akordio bat indarrean duenean eskola batekin edo tokiko elkarte batekin.',
    1, 0, 0, 0, 0, NULL, NULL, 'Egoera', NULL, NULL, NULL, NULL, NULL, '');

-- GRI codes of the indicators whose gri flag is 1 (id_indicador holds k_indicador). Each text is
-- the code followed by a short name of the topic, at most 50 characters; translate the name only.
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (1, 'GRI 201-1 Balio ekonomiko sortua eta banatua');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (4, 'GRI 201-1 Banatutako balio ekonomikoa');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (6, 'GRI 204-1 Tokiko hornitzaileei egindako gastua');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (10, 'GRI 2-6 Balio-katea eta harreman komertzialak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (14, 'GRI 302-1 Erakundean erabilitako energia');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (15, 'GRI 302-1 Erakundean erabilitako energia');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (17, 'GRI 303-5 Erabilitako ura');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (19, 'GRI 306-3 Sortutako hondakinak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (20, 'GRI 306-4 Deuseztatzera bidali gabeko hondakinak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 305-1 Zuzeneko isurpenak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 302-1 Erakundean erabilitako energia');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (24, 'GRI 301-2 Erabilitako material birziklatuak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 2-7 Enplegatutako pertsonak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 401-1 Sartutako eta irtendako pertsonak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (29, 'GRI 2-7 Enplegatutako pertsonak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (30, 'GRI 2-21 Soldata altuenaren eta baxuenaren ratioa');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (31, 'GRI 403-9 Laneko lesioak');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (32, 'GRI 403-1 Osasun- eta segurtasun-sistema');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (34, 'GRI 405-1 Gobernu-organoen aniztasuna');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (35, 'GRI 405-1 Enplegatutako pertsonen aniztasuna');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (37, 'GRI 401-3 Guraso-baimena');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (38, 'GRI 404-1 Prestakuntza-orduak pertsona bakoitzeko');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (43, 'GRI 413-1 Tokiko komunitateekin egindako lana');

-- Social-economy principles that the indicators whose identitari flag is 1 bear witness to
-- (id_indicador holds k_indicador), at most 50 characters each.
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Bazkideen parte-hartze ekonomikoa', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Soberakinaren berrinbertsioa', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Bazkideen kontrol demokratikoa', 5);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Kooperatiben arteko lankidetza', 7);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Bazkideekiko gardentasuna', 9);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Pertsonen zerbitzura dauden finantzak', 12);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Ingurumenaren zaintza', 16);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Ingurumenaren zaintza', 27);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Pertsonen lehentasuna kapitalaren aurrean', 28);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Aberastasunaren banaketa bidezkoa', 30);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Aukera-berdintasuna', 33);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Aukera-berdintasuna', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Bazkideen kontrol demokratikoa', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Aukera-berdintasuna', 36);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Hezkuntza, prestakuntza eta informazioa', 38);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Hezkuntza, prestakuntza eta informazioa', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Borondatezko atxikimendu irekia', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Bazkideen kontrol demokratikoa', 41);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Komunitatearekiko konpromisoa', 43);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Komunitatearekiko konpromisoa', 44);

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
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (810, '17', 'Eranskinak', NULL, NULL);
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (820, '17.1', NULL, 'item', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (830, '17.2', NULL, 'item', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (840, '17.3', NULL, 'item', '19');

COMMIT;
