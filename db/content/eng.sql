-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- English edition of the vek_dalu database: the rows loaded after db/schema.sql into vek_eng.
-- This file is the master from which the other four editions (cat, cas, eus, gal) are translated.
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
INSERT INTO t_literals (id_literal, l_cat) VALUES (1, 'Social responsibility self-assessment'); -- program title (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (2, 'Evaluation'); -- evaluation frame caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (3, 'Information'); -- information pages caption; main menu button
INSERT INTO t_literals (id_literal, l_cat) VALUES (4, 'Introduction'); -- introduction page title and button
INSERT INTO t_literals (id_literal, l_cat) VALUES (5, 'What is it?'); -- page: what social responsibility is
INSERT INTO t_literals (id_literal, l_cat) VALUES (6, 'Terms'); -- page: glossary
INSERT INTO t_literals (id_literal, l_cat) VALUES (7, 'Methodology'); -- page: methodology
INSERT INTO t_literals (id_literal, l_cat) VALUES (8, 'Measurement'); -- page: how it is measured (title and button)
INSERT INTO t_literals (id_literal, l_cat) VALUES (9, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (10, 'Items'); -- evaluation items button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (11, 'Environmental'); -- name of vector 2
INSERT INTO t_literals (id_literal, l_cat) VALUES (12, 'Social'); -- name of vector 3
INSERT INTO t_literals (id_literal, l_cat) VALUES (13, 'Economic'); -- name of vector 1
INSERT INTO t_literals (id_literal, l_cat) VALUES (14, 'Vector'); -- vector label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (15, 'Question'); -- question label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (16, 'Score'); -- answer or commitment value, 0 to 3; header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (17, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (18, 'Description'); -- description label
INSERT INTO t_literals (id_literal, l_cat) VALUES (19, 'Notes'); -- notes label; also labels the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (20, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (21, 'Commitment'); -- commitment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (22, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (23, 'Good practices'); -- label of the good practices of a commitment
INSERT INTO t_literals (id_literal, l_cat) VALUES (24, 'Indicator notes'); -- notes dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (25, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (26, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (27, 'Date'); -- date label; first header of the report value tables
INSERT INTO t_literals (id_literal, l_cat) VALUES (28, 'Introduction'); -- evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (29, 'Questionnaire'); -- questionnaire button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (30, 'Commitments'); -- commitments button and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (31, 'Not applicable'); -- not-applicable label; list header after two blanks
INSERT INTO t_literals (id_literal, l_cat) VALUES (32, 'Indicator'); -- indicator name label in the value dialog
INSERT INTO t_literals (id_literal, l_cat) VALUES (33, 'Social economy'); -- social-economy reference flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (34, 'GRI'); -- GRI code flag
INSERT INTO t_literals (id_literal, l_cat) VALUES (35, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (36, 'Indicator'); -- indicator name label in the indicator detail
INSERT INTO t_literals (id_literal, l_cat) VALUES (37, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (38, 'Indicator value'); -- value dialog title
INSERT INTO t_literals (id_literal, l_cat) VALUES (39, 'Reports'); -- reports button and report window titles
INSERT INTO t_literals (id_literal, l_cat) VALUES (40, 'Name'); -- company field: name
INSERT INTO t_literals (id_literal, l_cat) VALUES (41, 'Address'); -- company field: address
INSERT INTO t_literals (id_literal, l_cat) VALUES (42, 'Town'); -- company field: town
INSERT INTO t_literals (id_literal, l_cat) VALUES (43, 'Type of enterprise'); -- company field: nature of the enterprise
INSERT INTO t_literals (id_literal, l_cat) VALUES (44, 'Legal form'); -- company field: legal form
INSERT INTO t_literals (id_literal, l_cat) VALUES (45, 'Number of workers'); -- company field: number of workers
INSERT INTO t_literals (id_literal, l_cat) VALUES (46, 'Telephone'); -- company field: telephone
INSERT INTO t_literals (id_literal, l_cat) VALUES (47, 'Fax'); -- company field: fax
INSERT INTO t_literals (id_literal, l_cat) VALUES (48, 'E-mail'); -- company field: e-mail
INSERT INTO t_literals (id_literal, l_cat) VALUES (49, 'Web'); -- company field: web
INSERT INTO t_literals (id_literal, l_cat) VALUES (50, 'Item'); -- item label
INSERT INTO t_literals (id_literal, l_cat) VALUES (51, 'Attachment'); -- attachment label
INSERT INTO t_literals (id_literal, l_cat) VALUES (52, 'This document could not be read, so it is not saved over.'); -- message: unreadable document kept
INSERT INTO t_literals (id_literal, l_cat) VALUES (53, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (54, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (55, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (56, 'How it is measured'); -- heading of the measurement page
INSERT INTO t_literals (id_literal, l_cat) VALUES (57, 'The evaluation, step by step'); -- heading of the evaluation introduction
INSERT INTO t_literals (id_literal, l_cat) VALUES (58, 'Green'); -- traffic light: green (stored 2)
INSERT INTO t_literals (id_literal, l_cat) VALUES (59, 'Amber'); -- traffic light: amber (stored 1)
INSERT INTO t_literals (id_literal, l_cat) VALUES (60, 'Red'); -- traffic light: red (stored 0)
INSERT INTO t_literals (id_literal, l_cat) VALUES (61, 'Commitment summary and indicators'); -- tooltip: open the commitment summary
INSERT INTO t_literals (id_literal, l_cat) VALUES (62, 'Back, keeping your changes'); -- tooltip: back button (saves where there is something to save)
INSERT INTO t_literals (id_literal, l_cat) VALUES (63, 'Cancel: leave without saving'); -- tooltip: cancel button
INSERT INTO t_literals (id_literal, l_cat) VALUES (64, 'Add a new value'); -- tooltip: new value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (65, 'Choose a file to attach'); -- tooltip: attach button
INSERT INTO t_literals (id_literal, l_cat) VALUES (66, 'Open the attached file'); -- tooltip: open attachment button
INSERT INTO t_literals (id_literal, l_cat) VALUES (67, 'Delete this value'); -- tooltip: delete value button
INSERT INTO t_literals (id_literal, l_cat) VALUES (68, 'Save the document'); -- tooltip: save the item document
INSERT INTO t_literals (id_literal, l_cat) VALUES (69, 'Contents'); -- heading of the report contents table
INSERT INTO t_literals (id_literal, l_cat) VALUES (70, 'How the evaluation works'); -- tooltip: evaluation introduction button
INSERT INTO t_literals (id_literal, l_cat) VALUES (71, 'The items of the report'); -- tooltip: items button
INSERT INTO t_literals (id_literal, l_cat) VALUES (72, 'Answer the questionnaire'); -- tooltip: questionnaire button
INSERT INTO t_literals (id_literal, l_cat) VALUES (73, 'Score the commitments of each vector'); -- tooltip: commitments button
INSERT INTO t_literals (id_literal, l_cat) VALUES (74, 'Full report'); -- tooltip of the reports button; full report button and heading
INSERT INTO t_literals (id_literal, l_cat) VALUES (75, 'Accessibility'); -- menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (76, 'Help'); -- tooltip of the help buttons; help menu
INSERT INTO t_literals (id_literal, l_cat) VALUES (77, 'High contrast'); -- menu item and option
INSERT INTO t_literals (id_literal, l_cat) VALUES (78, 'About'); -- about menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (79, 'Accessibility criteria'); -- menu item and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (80, 'Value not saved'); -- title: zero first value of a percentage indicator
INSERT INTO t_literals (id_literal, l_cat) VALUES (81, 'The first value cannot be 0; the others are shares of it.'); -- text of that message
INSERT INTO t_literals (id_literal, l_cat) VALUES (82, 'Exit the program'); -- tooltip: exit button
INSERT INTO t_literals (id_literal, l_cat) VALUES (83, 'State'); -- report: traffic-light state line
INSERT INTO t_literals (id_literal, l_cat) VALUES (84, 'Questionnaire report'); -- questionnaire report button and title
INSERT INTO t_literals (id_literal, l_cat) VALUES (85, 'Answer'); -- questionnaire report: answer line
INSERT INTO t_literals (id_literal, l_cat) VALUES (86, 'Not saved'); -- message title: a save failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (87, 'The changes could not be saved. The database said:'); -- message text: a save failed (error text follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (88, 'This record has changed or is gone; nothing was saved.'); -- message: the row shown changed or is gone
INSERT INTO t_literals (id_literal, l_cat) VALUES (89, 'The attached file does not exist.'); -- message: missing attachment
INSERT INTO t_literals (id_literal, l_cat) VALUES (90, 'The program could not restart. Please start it again.'); -- message: restart failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (91, 'Language'); -- language menu and window title
INSERT INTO t_literals (id_literal, l_cat) VALUES (92, 'This indicator does not apply to the cooperative.'); -- report: indicator not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (93, 'This commitment does not apply to the cooperative.'); -- report: commitment not applicable
INSERT INTO t_literals (id_literal, l_cat) VALUES (94, 'For cooperatives: economic, environmental and social'); -- program subtitle (main window)
INSERT INTO t_literals (id_literal, l_cat) VALUES (95, 'With the support of'); -- about window: first logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (96, 'In collaboration with'); -- about window: second logo group
INSERT INTO t_literals (id_literal, l_cat) VALUES (97, 'Developed by'); -- about window: maker
INSERT INTO t_literals (id_literal, l_cat) VALUES (98, 'The report could not be written or opened.'); -- message: report document failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (99, 'Attachment that could not be inserted:'); -- report line before an attachment name
INSERT INTO t_literals (id_literal, l_cat) VALUES (100, 'The path is too long for this field; it was not changed.'); -- message: chosen path too long
INSERT INTO t_literals (id_literal, l_cat) VALUES (101, 'This document was not read whole, so it opens read-only.'); -- message: a document not read whole opens read-only
INSERT INTO t_literals (id_literal, l_cat) VALUES (102, 'The language chosen could not be stored:'); -- message: the language chosen was not stored; the reason follows
INSERT INTO t_literals (id_literal, l_cat) VALUES (103, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (104, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (105, 'The date is not valid; type it as dd/mm/yyyy.'); -- message: a typed date is no real date, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (106, 'Choose a colour of the traffic light first.'); -- message: a traffic light saved with no colour chosen
INSERT INTO t_literals (id_literal, l_cat) VALUES (107, 'No key is left for a new value; nothing was saved.'); -- message: the value keys are used up, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (108, 'The data could not be read.'); -- message: a window's opening read failed (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (109, 'The connection was lost and could not be made again.'); -- message line: the connection to the database was lost and could not be made again
INSERT INTO t_literals (id_literal, l_cat) VALUES (110, 'Connection lost'); -- message title: the connection was lost during a save
INSERT INTO t_literals (id_literal, l_cat) VALUES (111, 'The connection was lost while saving; it was saved.'); -- message: the connection was lost at a save's commit, and the changes are stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (112, 'The connection was lost while saving; nothing was saved.'); -- message: the connection was lost at a save's commit, and nothing is stored
INSERT INTO t_literals (id_literal, l_cat) VALUES (113, 'Part of this document cannot be shown here and is kept.'); -- message: the item document holds content the page cannot show; it stays in the file
INSERT INTO t_literals (id_literal, l_cat) VALUES (114, 'Saving removes from the file what cannot be shown. Save?'); -- question: a save would write the item document without the content it cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (115, 'A text is too long for its field; shorten it.'); -- message: an edited text is longer than its field allows, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (116, 'Save without it'); -- answer: save the document without that content
INSERT INTO t_literals (id_literal, l_cat) VALUES (117, 'Keep the file as it is'); -- answer: write nothing, keep the file as it is
INSERT INTO t_literals (id_literal, l_cat) VALUES (118, 'Content not shown'); -- title of the note and question about content the item page cannot show
INSERT INTO t_literals (id_literal, l_cat) VALUES (119, 'No program is registered to open this file:'); -- message: no program is registered for the file (the path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (120, 'The program for this file could not be started:'); -- message: the file's program could not start (path and reason follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (121, 'The report was saved but could not be opened:'); -- message: the report was written but not opened (its path follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (122, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (123, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (124, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (125, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (126, 'Saved in part'); -- message title: only part of an item save was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (127, 'The document was saved.'); -- item save: the document file was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (128, 'The document was not saved.'); -- item save: the document file was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (129, 'The attachment was saved.'); -- item save: the attachment field was saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (130, 'The attachment was not saved.'); -- item save: the attachment field was not saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (131, 'Writing the document file failed:'); -- heading of the file error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (132, 'The database said:'); -- heading of the database error of an item save (error follows)
INSERT INTO t_literals (id_literal, l_cat) VALUES (133, 'This value is not a number, so nothing was saved:'); -- message: a value field's text is no number, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (134, 'This number is too large or too small; nothing was saved:'); -- message: a value field's number is beyond a double's range, nothing saved (field and text follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (135, 'Type numbers like 1,280,000.5 or -2.5e3.'); -- line under message 133: the edition's number form
INSERT INTO t_literals (id_literal, l_cat) VALUES (136, 'This indicator could not be read; nothing was saved.'); -- message: the value dialog's indicator could not be read, nothing saved
INSERT INTO t_literals (id_literal, l_cat) VALUES (137, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (138, 'Unsaved changes'); -- message title: a window being left holds unsaved edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (139, 'This window has changes that are not saved. Save them?'); -- question: the window holds unsaved edits; save them before leaving?
INSERT INTO t_literals (id_literal, l_cat) VALUES (140, 'Save'); -- answer to the unsaved-edits question: save, then leave
INSERT INTO t_literals (id_literal, l_cat) VALUES (141, 'Discard'); -- answer to the unsaved-edits question: leave without the edits
INSERT INTO t_literals (id_literal, l_cat) VALUES (142, 'Stay'); -- answer to the unsaved-edits question: stay in the window
INSERT INTO t_literals (id_literal, l_cat) VALUES (143, 'Not read'); -- message title: a window's opening read failed
INSERT INTO t_literals (id_literal, l_cat) VALUES (144, 'This record could not be read, so nothing is saved over it.'); -- message: the opening read failed, nothing will be stored over the record (the database's words follow)
INSERT INTO t_literals (id_literal, l_cat) VALUES (145, 'The record was not read, so nothing was saved over it.'); -- message: a save of a window whose opening read failed stored nothing
INSERT INTO t_literals (id_literal, l_cat) VALUES (146, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (147, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (148, 'Item document that could not be inserted:'); -- report line before the name of an item document that could not be inserted
INSERT INTO t_literals (id_literal, l_cat) VALUES (149, '(not used)'); -- spare
INSERT INTO t_literals (id_literal, l_cat) VALUES (150, '(not used)'); -- spare

-- Settings. The second row in key order is the high-contrast flag: '0' normal colours, '1' high
-- contrast. The program reads no other row.
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (1, 'Version of this content', '1');
INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'High contrast: 1 on, 0 off', '0');

-- Long texts, by position in key order: 1 the introduction of the report screen (its box has no
-- scroll bar: keep it to about 300 characters), 2 the explanation shown by the high-contrast window,
-- 3 the accessibility criteria. The keys sort in that order.
INSERT INTO t_textes (id_textes, textes) VALUES ('01_report', 'The full report gathers the items, the company data, the commitments and the indicators with their charts in one document, which opens in your word processor. The questionnaire report holds the answers and the radar chart. Read both before you share them.');
INSERT INTO t_textes (id_textes, textes) VALUES ('02_high_contrast', 'High contrast shows the screens in black and white, with plain buttons and no background pictures, for people who see low contrast poorly or work in strong light.
The program starts again to apply the change. The setting is kept for this language edition.');
INSERT INTO t_textes (id_textes, textes) VALUES ('03_accessibility', 'How this program can be used by everyone
1. Every button has a tooltip that says what it does, and screen readers read it as its name.
2. Every text on the screens comes from the edition''s own texts, so each edition reads in one language.
3. High contrast replaces the colours of every screen with black and white.
4. In high contrast the pictures of the section buttons are replaced by plain ones.
5. The windows can be used with the keyboard alone: the Tab key moves between the controls in a fixed order.
6. The help button of every window opens the help of this edition.
7. Charts carry a title, axis names and series names, and their values are also listed in the grids.
8. Traffic lights are named green, amber and red in the value dialog and in the report, not shown by colour alone.
9. A not-applicable mark is always a checked box as well as a colour.
10. Dates are written as day, month and year.
11. Long texts scroll inside their boxes instead of being cut short.
12. The report uses numbered headings and a contents table, so a reader can move through it easily.');

-- The assessed enterprise: one row, filled in by the user in the company form.
INSERT INTO t_empresa (codigo, nom, direccio, localitat, naturalesa, forma_juridica, numero_treballadors, telefon, fax, mail, web)
VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Vector names, shown beside an indicator.
INSERT INTO t_vectors (id_vector, des_cat) VALUES (1, 'Economic');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (2, 'Environmental');
INSERT INTO t_vectors (id_vector, des_cat) VALUES (3, 'Social');

-- Evaluation items, listed by position (position = key). arxiu is the item's document in
-- docs/<language>/ (the same file name in every edition), shown when arxiu_sn is 1; the attachment
-- field is shown when adjunt_sn is 1. Item 5 opens the company form and titles the report's company
-- block. Positions 17, 18 and 19 offer the GRI table, the social-economy table and the verification
-- checklist in their attachment field until the user attaches a file: 17 does so when adjunt is
-- NULL, 18 and 19 only when it is not NULL, so those two start with ''. Only nom and descripcio
-- are translated.
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (1, 'Presentation letter', 'A short letter from the governing council that introduces the report, signed on behalf of all the members. Attach the signed letter if you have it on paper.', 'presentacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (2, 'About this report', 'The period the report covers, who prepared it and how, and which parts of the cooperative it includes.', 'abast_memoria.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (3, 'History and activity of the cooperative', 'How and when the cooperative started, what it does, where it works and the main facts of the year.', 'historia_activitat.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (4, 'Mission, vision and values', 'Why the cooperative exists, where it wants to be in a few years and the values that guide its decisions. You can attach the statutes or the statement of values.', 'missio_valors.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (5, 'Company data', 'The cooperative''s name, address, legal form, number of workers and contact details. They are entered in a form of their own.', NULL, 0, NULL, 0, 'w_empresa', 1);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (6, 'Governance and democratic participation', 'How decisions are made: the general assembly, the governing council, the committees, and how the members take part. You can attach the organisation chart.', 'govern_participacio.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (7, 'Members and workers', 'The people who make up the cooperative: members and workers, their working conditions, training and equality.', 'persones.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (8, 'Stakeholders and dialogue', 'The groups of people that the cooperative affects or depends on, what each of them expects, and how the cooperative listens and answers. You can attach the stakeholder map.', 'grups_interes.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (9, 'Economic vector', 'The economic results of the year, how the surplus is shared and how the cooperative stays viable: a summary of the commitments of the economic vector. You can attach the annual accounts.', 'vector_economic.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (10, 'Environmental vector', 'The cooperative''s impact on the environment: energy, water, materials, waste and transport; a summary of the commitments of the environmental vector. You can attach the consumption records.', 'vector_ambiental.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (11, 'Social vector', 'What the cooperative gives to people and society: jobs, health and safety, equality, training and the community; a summary of the commitments of the social vector. You can attach the equality or training plan.', 'vector_social.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (12, 'Intercooperation and community', 'Work with other cooperatives and social economy organisations, and the support given to the local community. Attach the list of agreements or joint projects.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (13, 'Questionnaire results', 'What the questionnaire shows: the vectors with the highest and the lowest answers. The radar chart and the answers are in the questionnaire section and in the questionnaire report.', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (14, 'Strengths and areas for improvement', 'What the cooperative does well and what it should improve, drawn from the questionnaire, the commitments and the indicators.', 'punts_forts_millora.rtf', 1, NULL, 0, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (15, 'Improvement plan', 'The actions for next year: what, who, when, with which resources and how progress will be measured. You can attach the plan as a spreadsheet.', 'pla_millora.rtf', 1, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (16, 'Communicating the report', 'How the report reaches the members and the other stakeholders, and how they can send their comments. Attach the communication plan or the published version.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (17, 'GRI reference table', 'Where each item of the report answers the topics of the GRI sustainability reporting standards. The attachment field offers a blank table to complete.', NULL, 0, NULL, 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (18, 'Social economy principles table', 'How the cooperative applies each principle of the social economy and where the report shows it. The attachment field offers a table to complete.', NULL, 0, '', 1, NULL, 0);
INSERT INTO t_items (id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "window", window_sn)
VALUES (19, 'Verification of the report', 'Who checked the report, against which sources, and when the general assembly approved it. The attachment field offers a checklist to complete and sign.', NULL, 0, '', 1, NULL, 0);

-- Questionnaire, stored in vector order (all of vector 1, then 2, then 3) so that the labels of
-- the radar chart follow the positions of the list. preg_cat at most 200 characters, but it must
-- fit a two-line box: keep a translation under about 130. des_cat is shown in a box without a
-- scroll bar: keep it under about 300. The answer starts at 0 and the notes empty.
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (1, 1, 'Has the cooperative closed most of its recent financial years with a positive result?', 'Look at the results of the last three financial years. A loss in one year is not a failure when the cooperative knows why it happened and has a plan to recover.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (2, 1, 'Are the annual accounts explained to the members in plain words before they vote on them?', 'Think of a meeting, a short written summary or a visit from the person who keeps the accounts, so that every member can understand what the figures mean.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (3, 1, 'Are the accounts checked by an external audit or by a members'' review committee?', 'Either form counts when the check is made every year and its conclusions are reported to the general assembly.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (4, 1, 'Does the cooperative set aside reserves beyond the minimum that the law requires?', 'Reserves protect jobs in bad years. Compare what went to reserves last year with the legal minimum.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (5, 1, 'Is the surplus shared out by rules that the general assembly has approved?', 'The rules say which share goes to reserves, to the education and promotion fund, to the members and to other uses, and they are known before the year closes.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (6, 1, 'Does the cooperative buy from local suppliers whenever it can?', 'Local means close enough to deliver within a day by road. Count the purchases of the year by the supplier''s address.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (7, 1, 'Does the cooperative buy from other cooperatives and social economy organisations?', 'Include cooperatives, mutual societies, social enterprises and associations. Intercooperation is one of the cooperative principles.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (8, 1, 'Does the cooperative pay its suppliers within the agreed period?', 'Small suppliers depend on being paid on time. Compare the average payment period with the period agreed or set by law.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (9, 1, 'Do the cooperative''s prices cover fair pay and the real costs of its work?', 'Prices that are too low may win customers but put the members'' pay and the cooperative''s future at risk.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (10, 1, 'Does the cooperative keep its money in ethical or cooperative banks?', 'Ethical and cooperative banks lend to projects with a social or environmental aim and publish what they finance.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (11, 2, 'Does the cooperative record the electricity and fuel that it uses each year?', 'The bills give the figures. Write down the readings every quarter in the same unit, so that years can be compared.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (12, 2, 'Does part of the energy that the cooperative uses come from renewable sources?', 'Count electricity bought from a renewable supplier, solar panels of your own and other clean sources.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (13, 2, 'Has the cooperative taken measures to use less energy in the last year?', 'For example, better insulation, efficient machines and lighting, or switching equipment off outside working hours.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (14, 2, 'Does the cooperative know how much water it uses, and does it try to use less?', 'Read the meter or the bills. Leaks, taps and cleaning habits are usually where water can be saved.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (15, 2, 'Is waste separated at every workplace and taken to the right collection point?', 'Paper, plastics, glass, organic waste and anything hazardous, at every site of the cooperative.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (16, 2, 'When it buys materials, does the cooperative choose recycled, certified or local ones?', 'Look at the main materials of the year: what share was recycled, carried an environmental label or came from nearby?', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (17, 2, 'Are hazardous products stored, used and disposed of safely?', 'Cleaning products, paints, oils, batteries and electronic waste need safe storage and an authorised collector.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (18, 2, 'Do members travel to work on foot, by bicycle, by public transport or by sharing cars?', 'Count the share of working days on which people come to work without driving alone.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (19, 2, 'Are the cooperative''s products and services designed to last, to be repaired or to be reused?', 'Durable design, spare parts, repair services and reuse reduce the impact of what the cooperative offers.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (20, 2, 'Are the members trained in saving resources and caring for the environment?', 'A short session each year, a guide of good practices or a person in charge of the environment all count.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (21, 3, 'Do most of the people who work in the cooperative have a stable contract?', 'Count members and workers with a permanent contract or a stable membership against all the people who worked during the year.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (22, 3, 'Is the gap between the highest and the lowest pay agreed and kept small?', 'Divide the highest yearly pay by the lowest, for the same working hours. Many cooperatives agree a limit in their rules.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (23, 3, 'Is there a plan to prevent risks at work, and is it reviewed every year?', 'The plan names the risks of each job, the measures taken and who is in charge. Review it after any accident.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (24, 3, 'Do women and men have the same opportunities for every post, the governing council included?', 'Look at who holds each kind of post, how people are chosen and whether pay is equal for equal work.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (25, 3, 'Can people adapt their working hours to care for children or relatives?', 'Flexible hours, leave and reduced working time help people combine work with their private life.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (26, 3, 'Does every member and worker receive some training during the year?', 'Count courses, workshops and learning at work, whether paid by the cooperative or given by other members.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (27, 3, 'Are new members trained in the cooperative''s values and way of working?', 'A welcome session on the statutes, the rights and duties of members and the cooperative principles.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (28, 3, 'Do the people who work in the cooperative take part in deciding how their own work is organised?', 'Team meetings, shared planning and open channels for proposals all count, beyond the general assembly.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (29, 3, 'Does the cooperative offer work to people who find it hard to get a job?', 'For example people with disabilities, people who have been out of work for a long time or young people seeking a first job.', '', 0);
INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor)
VALUES (30, 3, 'Does the cooperative take part in or support projects of the local community?', 'Support can be money, hours of volunteering, the loan of premises or work placements for students.', '', 0);

-- Commitments of the three vectors (1 to 6 economic, 7 to 12 environmental, 13 to 19 social).
-- num_compromis equals id_compromis: indicators and report rows refer to a commitment by it.
-- nom_cat at most 75 characters; des_cat is shown in a box without a scroll bar (keep it under
-- about 300 characters); prac_cat, the good practices, has one practice per line. Value, mark and
-- notes start at 0, 0 and empty.
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (1, 1, 1, 'Economic viability of the cooperative',
    'The cooperative keeps its activity and its jobs over time: it earns enough to cover its costs, invests in its future and can face a bad year without putting the members at risk.',
    'Draw up a budget every year and compare it with the real figures each quarter.
Keep the income from the largest customer below a third of the total.
Approve a plan for the next three years in the general assembly.
Build up reserves in good years.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (2, 2, 1, 'Fair distribution of the surplus',
    'The surplus of the year is shared out by clear rules that the general assembly approves, balancing the members'' return, the reserves and the education and promotion fund.',
    'Publish the distribution rules before the assembly that votes on them.
Put part of the surplus in reserves that cannot be shared out.
Use the education and promotion fund for training and for the community.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (3, 3, 1, 'Local and social economy purchasing',
    'The cooperative spends its money where it strengthens the local economy and other organisations that share its values.',
    'Keep a list of local and social economy suppliers and review it every year.
Ask for a quote from a cooperative before buying from another kind of company.
Join purchasing groups with other cooperatives.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (4, 4, 1, 'Transparent accounts open to every member',
    'Every member can see and understand the accounts, and the accounts are checked by someone independent of the people who keep them.',
    'Send the accounts and a short explanation to every member before the assembly.
Hold an open-books day once a year.
Have the accounts audited or reviewed by a members'' committee.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (5, 5, 1, 'Fair prices and prompt payment',
    'The cooperative sets prices that cover fair pay and real costs, and it pays its suppliers on time, as it expects to be paid.',
    'Calculate the full cost of each product or service, fair pay included.
Pay small suppliers within thirty days.
Explain the price to customers when it is higher than the market''s.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (6, 6, 1, 'Ethical finance',
    'The cooperative''s savings and loans support an economy that serves people: its money is kept in banks that invest in social and environmental projects.',
    'Open an account in an ethical or cooperative bank.
Move the savings and the main current account there step by step.
Become a member of the bank and take part in its assemblies.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (7, 7, 2, 'Energy saving and renewable energy',
    'The cooperative knows how much energy it uses, uses less of it each year and takes a growing share from renewable sources.',
    'Note the meter readings every quarter.
Switch off machines, lights and heating outside working hours.
Choose a renewable electricity supplier, or fit solar panels.
Buy efficient equipment when something has to be replaced.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (8, 8, 2, 'Responsible use of water',
    'The cooperative measures the water it uses and avoids wasting it, in its premises and in its activity.',
    'Read the meter every quarter and look for leaks.
Fit taps and cisterns that save water.
Reuse water where the activity allows it.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (9, 9, 2, 'Less waste, better separated and recycled',
    'The cooperative produces less waste every year, separates what it produces and makes sure that each kind reaches the right treatment.',
    'Put bins for each kind of waste at every workplace.
Ask suppliers to take back packaging.
Hand hazardous waste to an authorised collector and keep the receipts.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (10, 10, 2, 'Sustainable transport of people and goods',
    'Goods and people travel in the cleanest way the activity allows, and the cooperative''s vehicles drive fewer kilometres.',
    'Plan delivery routes to drive fewer kilometres.
Encourage walking, cycling, public transport and car sharing to work.
Choose low-emission vehicles when the fleet is renewed.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (11, 11, 2, 'Responsible materials and durable products',
    'The cooperative chooses materials with a low impact and designs products and services that last, can be repaired and can be reused.',
    'Prefer recycled, certified or local materials.
Offer repairs and spare parts for what the cooperative sells.
Design packaging that can be reused or recycled.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (12, 12, 2, 'Environmental training and awareness',
    'Members and workers know the environmental impact of their work and how to reduce it, and the cooperative shares what it learns.',
    'Hold a short environmental session every year.
Write a guide of good practices and give it to every new member.
Name a person in charge of the environmental figures.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (13, 13, 3, 'Stable, quality employment',
    'The cooperative offers stable jobs with fair pay and reasonable hours, and keeps the gap between the highest and the lowest pay small.',
    'Offer membership to workers after a trial period.
Agree a limit on the gap between the highest and the lowest pay.
Keep temporary contracts for real peaks of work.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (14, 14, 3, 'Health & safety at work',
    'The cooperative prevents the risks of every job, learns from every accident and cares for the health of the people who work in it.',
    'Review the risk prevention plan every year and after any accident.
Train every new person in the risks of their job.
Provide protective equipment and check that it is used.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (15, 15, 3, 'Equal opportunities and diversity',
    'Women and men have the same opportunities for every post and the same pay for work of equal value, and the cooperative welcomes people of every background.',
    'Approve an equality plan with yearly targets.
Look at the balance of women and men in the governing council.
Offer jobs to people who find it hard to get one.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (16, 16, 3, 'Balance between work and private life',
    'People can combine their work with their family and private life through flexible hours, leave and reduced working time.',
    'Agree flexible starting and finishing times.
Answer every request for leave or reduced hours in writing.
Avoid meetings outside working hours.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (17, 17, 3, 'Training and cooperative education',
    'Every member and worker learns during the year, and new members learn how a cooperative works and what it stands for.',
    'Draw up a training plan every year from the needs that people express.
Set a training budget per person.
Give every new member a welcome session on the statutes and the cooperative principles.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (18, 18, 3, 'Members'' participation in decisions',
    'The members govern the cooperative democratically, and the people who work in it take part in the decisions about their own work.',
    'Send the papers of the assembly well before it meets.
Hold regular team meetings with minutes.
Rotate the posts of the governing council.',
    '', 0, 0);
INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, des_cat, prac_cat, notas, valor, aplica)
VALUES (19, 19, 3, 'Commitment to the local community',
    'The cooperative is part of the place where it works: it supports local projects, works with schools and associations and shares its knowledge.',
    'Set aside part of the education and promotion fund for local projects.
Offer work placements to students.
Take part in local networks of the social economy.',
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
VALUES (1, 1, 1, 1, 'Turnover and result of the year',
    'Income from sales and services, and the result before tax, at the close of each financial year.',
    2, 0, 1, 0, 2, 'Euros', 'Year', 'Turnover', 'Result', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (2, 1, 1, 2, 'Own funds as a share of total assets',
    'How much of what the cooperative owns is financed by its own funds (capital and reserves) rather than by debt.',
    6, 0, 0, 0, 2, 'Per cent', 'Year', 'Total assets', 'Own funds', 'Debts and other financing', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (3, 1, 1, 3, 'Three-year plan approved by the assembly',
    'Green when a plan for the next three years is approved and in force, amber while it is being prepared, red when there is none.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (4, 1, 2, 1, 'Distribution of the surplus',
    'How the surplus of the latest financial year was shared out.',
    5, 0, 1, 1, 4, 'Euros', 'Use', 'Reserves', 'Education and promotion fund', 'Members', 'Other uses', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (5, 1, 2, 2, 'Distribution rules approved by the assembly',
    'Green when the general assembly has approved written rules for sharing out the surplus.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (6, 1, 3, 1, 'Purchases by origin',
    'Purchases of the year by where the supplier is: local (within a day by road), in the region, or further away.',
    4, 0, 1, 0, 3, 'Euros', 'Year', 'Local', 'Regional', 'Other', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (7, 1, 3, 2, 'Purchases from social economy suppliers',
    'The share of all purchases that was bought from cooperatives and other social economy organisations.',
    6, 0, 0, 1, 2, 'Per cent', 'Year', 'All purchases', 'Social economy', 'Other suppliers', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (8, 1, 4, 1, 'Accounts audited or reviewed',
    'Green when the accounts of the year were audited or reviewed by a members'' committee, amber when the review is under way.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (9, 1, 4, 2, 'Accounts sent to every member before the assembly',
    'Green when every member received the accounts and their explanation before the assembly that voted on them.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (10, 1, 5, 1, 'Average payment period to suppliers',
    'The average number of days between an invoice and its payment, for the whole year.',
    3, 0, 1, 0, 1, 'Days', 'Year', 'Days', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (11, 1, 5, 2, 'Invoices paid late',
    'Invoices received in the year, and how many of them were paid after the agreed date.',
    2, 0, 0, 0, 2, 'Invoices', 'Year', 'Received', 'Paid late', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (12, 1, 6, 1, 'Money kept in ethical or cooperative banks',
    'The share of the cooperative''s deposits that is kept in ethical or cooperative banks, at the close of each year.',
    6, 0, 0, 1, 2, 'Per cent', 'Year', 'All deposits', 'Ethical or cooperative banks', 'Other banks', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (13, 1, 6, 2, 'Member of an ethical or cooperative bank',
    'Green when the cooperative is a member of an ethical or cooperative bank.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (14, 2, 7, 1, 'Energy used',
    'Electricity, gas and fuel used in the period, all in kilowatt-hours.',
    4, 0, 1, 0, 3, 'kWh', 'Period', 'Electricity', 'Gas', 'Fuel', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (15, 2, 7, 2, 'Energy by source in the latest period',
    'How the energy used in the latest period was divided by source.',
    5, 0, 1, 0, 5, 'kWh', 'Source', 'Renewable supply', 'Other supply', 'Own solar panels', 'Gas', 'Fuel', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (16, 2, 7, 3, 'Energy saving plan in force',
    'Green when a plan with measures to use less energy is in force, amber while it is being prepared.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (17, 2, 8, 1, 'Water used',
    'Cubic metres of water used in each period, from the meter or the bills.',
    3, 0, 1, 0, 1, 'm³', 'Period', 'Cubic metres', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (18, 2, 8, 2, 'Water-saving taps and cisterns fitted',
    'Green when every tap and cistern saves water, amber when some do.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (19, 2, 9, 1, 'Waste by type',
    'Kilograms of waste produced in the year, by type.',
    2, 0, 1, 0, 4, 'kg', 'Year', 'Paper and card', 'Plastics', 'Organic', 'Other', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (20, 2, 9, 2, 'Waste separated for recycling',
    'The share of all waste that was separated and taken to recycling.',
    6, 0, 1, 0, 2, 'Per cent', 'Year', 'All waste', 'Separated', 'Not separated', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (21, 2, 9, 3, 'Hazardous waste handed to an authorised collector',
    'Green when all hazardous waste of the year went to an authorised collector and the receipts are kept.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (22, 2, 10, 1, 'Kilometres driven by the cooperative''s vehicles',
    'Kilometres driven in the year by the vans and cars of the cooperative.',
    3, 0, 1, 0, 2, 'km', 'Year', 'Vans', 'Cars', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (23, 2, 10, 2, 'Journeys to work without a private car',
    'The share of journeys to work made on foot or by bicycle, and by public transport, out of all journeys in a sample week.',
    6, 0, 0, 0, 3, 'Per cent', 'Year', 'All journeys', 'On foot or by bicycle', 'By public transport', 'By private car', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (24, 2, 11, 1, 'Purchases of recycled, certified or local materials',
    'Money spent in the year on recycled or certified materials, and on materials from local suppliers.',
    4, 0, 1, 0, 2, 'Euros', 'Year', 'Recycled or certified', 'Local', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (25, 2, 11, 2, 'Products repaired or reused',
    'Units repaired or given a second use by the cooperative in the year.',
    2, 0, 0, 0, 1, 'Units', 'Year', 'Units', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (26, 2, 12, 1, 'Hours of environmental training',
    'Hours of training on the environment received by members and workers in the year, added up.',
    3, 0, 0, 0, 1, 'Hours', 'Year', 'Hours', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (27, 2, 12, 2, 'Guide of good environmental practices shared',
    'Green when every member has received the cooperative''s guide of good environmental practices.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (28, 3, 13, 1, 'People working in the cooperative by kind of contract',
    'People who worked in the cooperative at the close of the year, by kind of contract.',
    4, 0, 1, 1, 3, 'People', 'Year', 'Members', 'Permanent workers', 'Temporary workers', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (29, 3, 13, 2, 'Permanent contracts',
    'The share of all contracts that are permanent, members included.',
    6, 0, 1, 0, 2, 'Per cent', 'Year', 'All contracts', 'Permanent', 'Temporary', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (30, 3, 13, 3, 'Ratio between the highest and the lowest pay',
    'The highest yearly pay divided by the lowest, for the same working hours.',
    3, 0, 1, 1, 1, 'Times', 'Year', 'Ratio', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (31, 3, 14, 1, 'Accidents at work and days lost',
    'Accidents at work in the year and the working days lost through them.',
    2, 0, 1, 0, 2, 'Number', 'Year', 'Accidents', 'Days lost', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (32, 3, 14, 2, 'Risk prevention plan reviewed this year',
    'Green when the risk prevention plan has been reviewed this year, amber when the review is under way.',
    1, 0, 1, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (33, 3, 15, 1, 'Women among the members',
    'The share of women among all the members, at the close of each year.',
    6, 0, 0, 1, 2, 'Per cent', 'Year', 'All members', 'Women', 'Other members', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (34, 3, 15, 2, 'Governing council by gender',
    'The members of the governing council now in office, by gender.',
    5, 0, 1, 1, 2, 'People', 'Gender', 'Women', 'Men', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (35, 3, 15, 3, 'People by age group',
    'Members and workers at the close of each year, by age group.',
    4, 0, 1, 0, 5, 'People', 'Year', 'Under 25', '25 to 34', '35 to 44', '45 to 54', '55 and over', NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (36, 3, 15, 4, 'Equality plan in force',
    'Green while an equality plan with yearly targets is in force, amber while it is being prepared.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (37, 3, 16, 1, 'Requests for flexible hours or leave',
    'Requests for flexible hours, leave or reduced working time made in the year, and how many were granted.',
    2, 0, 1, 0, 2, 'Requests', 'Year', 'Requested', 'Granted', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (38, 3, 17, 1, 'Hours of training by group',
    'Hours of training received in the year, added up for each group.',
    3, 0, 1, 1, 4, 'Hours', 'Year', 'Members', 'Workers', 'Governing council', 'New members', NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (39, 3, 17, 2, 'Training budget per person',
    'Money spent on training in the year, divided by the number of members and workers.',
    3, 0, 0, 0, 1, 'Euros', 'Year', 'Euros per person', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (40, 3, 17, 3, 'Welcome training for new members',
    'Green when every member who joined this year has had the welcome session.',
    1, 0, 0, 1, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (41, 3, 18, 1, 'Attendance at the general assembly',
    'The share of members who attended, in person or by proxy, the ordinary general assembly of the year.',
    6, 0, 0, 1, 2, 'Per cent', 'Year', 'All members', 'Attending', 'Not attending', NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (42, 3, 18, 2, 'Team meetings held',
    'Meetings of the work teams held in the year, with minutes.',
    3, 0, 0, 0, 1, 'Meetings', 'Year', 'Meetings', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (43, 3, 19, 1, 'Money given to local projects',
    'Money given in the year to projects of the local community, from the education and promotion fund or otherwise.',
    2, 0, 1, 1, 1, 'Euros', 'Year', 'Euros', NULL, NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (44, 3, 19, 2, 'Hours of volunteering and work placements',
    'Hours given in the year by members as volunteers in local projects, and hours of work placements offered to students.',
    4, 0, 0, 1, 2, 'Hours', 'Year', 'Volunteering', 'Work placements', NULL, NULL, NULL, NULL, '');
INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, format_grafic, no_aplica, gri, identitari,
    cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes)
VALUES (45, 3, 19, 3, 'Agreements with schools and local associations',
    'Green when the cooperative has at least one agreement in force with a school or a local association.',
    1, 0, 0, 0, 0, NULL, NULL, 'State', NULL, NULL, NULL, NULL, NULL, '');

-- GRI codes of the indicators whose gri flag is 1 (id_indicador holds k_indicador). Each text is
-- the code followed by a short name of the topic, at most 50 characters; translate the name only.
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (1, 'GRI 201-1 Economic value created and shared');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (4, 'GRI 201-1 Economic value shared');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (6, 'GRI 204-1 Spending on local suppliers');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (10, 'GRI 2-6 Value chain and business relations');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (14, 'GRI 302-1 Energy used in the organisation');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (15, 'GRI 302-1 Energy used in the organisation');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (17, 'GRI 303-5 Water used');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (19, 'GRI 306-3 Waste produced');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (20, 'GRI 306-4 Waste kept out of disposal');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 305-1 Direct emissions');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (22, 'GRI 302-1 Energy used in the organisation');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (24, 'GRI 301-2 Recycled materials used');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 2-7 People employed');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (28, 'GRI 401-1 People joining and leaving');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (29, 'GRI 2-7 People employed');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (30, 'GRI 2-21 Ratio of highest to lowest pay');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (31, 'GRI 403-9 Injuries at work');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (32, 'GRI 403-1 Health and safety system');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (34, 'GRI 405-1 Diversity of governing bodies');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (35, 'GRI 405-1 Diversity of the people employed');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (37, 'GRI 401-3 Parental leave');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (38, 'GRI 404-1 Hours of training per person');
INSERT INTO t_indicadors_gri (id_indicador, gri) VALUES (43, 'GRI 413-1 Work with local communities');

-- Social-economy principles that the indicators whose identitari flag is 1 bear witness to
-- (id_indicador holds k_indicador), at most 50 characters each.
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Economic participation of the members', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Reinvestment of the surplus', 4);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Democratic control by the members', 5);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Cooperation among cooperatives', 7);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Transparency towards the members', 9);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Finance at the service of people', 12);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Care for the environment', 16);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Care for the environment', 27);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Primacy of people over capital', 28);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Fair distribution of wealth', 30);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Equal opportunities', 33);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Equal opportunities', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Democratic control by the members', 34);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Equal opportunities', 36);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Education, training and information', 38);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Education, training and information', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Open and voluntary membership', 40);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Democratic control by the members', 41);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Concern for the community', 43);
INSERT INTO t_indicadors_es (es, id_indicador) VALUES ('Concern for the community', 44);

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
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (810, '17', 'Annexes', NULL, NULL);
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (820, '17.1', NULL, 'item', '17');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (830, '17.2', NULL, 'item', '18');
INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) VALUES (840, '17.3', NULL, 'item', '19');

COMMIT;
