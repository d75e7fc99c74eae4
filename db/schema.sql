-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- The thirteen tables of a vek_dalu database; every language edition has its own database with
-- these tables. The text runs unchanged on SQLite and PostgreSQL: only INTEGER, VARCHAR(n), TEXT,
-- DOUBLE PRECISION and TIMESTAMP are used, and no engine's own syntax.
--
-- Conventions:
-- * Columns stand in the order in which the program reads them; several windows address columns
--   by number, so the order is part of the contract.
-- * The program finds most rows by their position in a read ordered by the key: content is loaded
--   in key order, and a position means the same row on both engines.
-- * TEXT columns are long texts of at most 32,766 characters; the edits that write them stop there.
--   SQLite does not enforce VARCHAR widths, PostgreSQL does: the edits keep to the widths given.
-- * Dates are ISO text 'YYYY-MM-DD HH:MM:SS', so that "order by data" is chronological. TIMESTAMP
--   is a real timestamp on PostgreSQL; on SQLite the same declaration keeps the text as written.
-- * Yes/no flags are numbers stored as 1 for yes; any other value, or none, means no.
-- * "window" is a reserved word in PostgreSQL and is always written quoted.
-- * No foreign keys: the windows cope with a reference that finds no row.
-- * The script is one transaction (BEGIN and COMMIT, which both engines accept): run with the
--   command-line client stopping at the first error, it leaves no half-built database.

BEGIN;

-- Texts of the user interface (captions, titles, tooltips, report headings). A text's index is
-- its position in key order, from 1; the program reads at most 100 rows.
CREATE TABLE t_literals (
    id_literal INTEGER NOT NULL,
    l_cat      VARCHAR(60),
    PRIMARY KEY (id_literal)
);

-- Settings, found by position. The second row's valor is the high-contrast flag, '1' or '0';
-- the other rows are not read.
CREATE TABLE t_parametres (
    id_parametres INTEGER NOT NULL,
    descripcio    VARCHAR(50),
    valor         VARCHAR(100),
    PRIMARY KEY (id_parametres)
);

-- Long texts, found by position: 1 the report screen's introduction, 2 the explanation of the
-- high-contrast mode, 3 the accessibility criteria. The key is text and orders as text.
-- textes: at most 32,766 characters.
CREATE TABLE t_textes (
    id_textes VARCHAR(50) NOT NULL,
    textes    TEXT,
    PRIMARY KEY (id_textes)
);

-- The assessed enterprise: one row, the first in key order. Every field is text of at most 50
-- characters, the number of workers included. Nothing inserts the row; it comes with the content.
CREATE TABLE t_empresa (
    codigo              INTEGER NOT NULL,
    nom                 VARCHAR(50),
    direccio            VARCHAR(50),
    localitat           VARCHAR(50),
    naturalesa          VARCHAR(50),
    forma_juridica      VARCHAR(50),
    numero_treballadors VARCHAR(50),
    telefon             VARCHAR(50),
    fax                 VARCHAR(50),
    mail                VARCHAR(50),
    web                 VARCHAR(50),
    PRIMARY KEY (codigo)
);

-- Evaluation items, listed by position. arxiu is the bare file name of the item's rich-text
-- document in docs/<language>/ (shown when arxiu_sn is 1); adjunt is the path of the file the user
-- attached (the field is shown when adjunt_sn is 1; the only column the program writes); an item
-- whose window_sn is 1 opens the window named in "window" instead of the item page.
-- descripcio: at most 32,766 characters.
CREATE TABLE t_items (
    id_items   INTEGER NOT NULL,
    nom        VARCHAR(250),
    descripcio TEXT,
    arxiu      VARCHAR(100),
    arxiu_sn   DOUBLE PRECISION,
    adjunt     VARCHAR(100),
    adjunt_sn  DOUBLE PRECISION,
    "window"   VARCHAR(50),
    window_sn  DOUBLE PRECISION,
    PRIMARY KEY (id_items)
);

-- Questionnaire: one row per question, of vector 1 (economic), 2 (environmental) or 3 (social),
-- listed by position across all vectors. valor is the answer 0 to 3; notes and valor are the only
-- columns the program writes. des_cat and notes: at most 32,766 characters each.
CREATE TABLE t_preguntes (
    id_pregunta INTEGER NOT NULL,
    vector      INTEGER,
    preg_cat    VARCHAR(200),
    des_cat     TEXT,
    notes       TEXT,
    valor       INTEGER,
    PRIMARY KEY (id_pregunta)
);

-- Commitments of the three vectors with their assessment. num_compromis is the number by which
-- indicators and report-template rows refer to a commitment; content keeps it equal to
-- id_compromis, and it is not unique by itself. valor is the score 0 to 3, aplica 1 marks the
-- commitment not applicable. des_cat, prac_cat (good practices) and notas: at most 32,766
-- characters each.
CREATE TABLE t_compromisos (
    id_compromis  INTEGER NOT NULL,
    num_compromis INTEGER,
    vector        INTEGER,
    nom_cat       VARCHAR(75),
    des_cat       TEXT,
    prac_cat      TEXT,
    notas         TEXT,
    valor         INTEGER,
    aplica        INTEGER,
    PRIMARY KEY (id_compromis)
);

-- Vector names, reached through the join with the indicators.
CREATE TABLE t_vectors (
    id_vector INTEGER NOT NULL,
    des_cat   VARCHAR(50),
    PRIMARY KEY (id_vector)
);

-- Indicators of the commitments. id_compromis holds the commitment's num_compromis; id_indicador
-- orders the indicators of one commitment and is not the key. format_grafic is the chart format 1
-- to 6 (1 traffic light); cols the number of value columns 0 to 5 (0: the first column holds a
-- traffic-light code 0 red, 1 amber, 2 green); ncol1_cat..ncol5_cat name the value columns.
-- no_aplica, gri and identitari are flags (1 = yes). The program writes only no_aplica, adjunt and
-- notes. des_cat and notes: at most 32,766 characters each.
CREATE TABLE t_indicadors (
    k_indicador   INTEGER NOT NULL,
    vector        INTEGER,
    id_compromis  INTEGER,
    id_indicador  INTEGER,
    nom_cat       VARCHAR(255),
    des_cat       TEXT,
    format_grafic INTEGER,
    no_aplica     DOUBLE PRECISION,
    gri           DOUBLE PRECISION,
    identitari    DOUBLE PRECISION,
    cols          INTEGER,
    y_cat         VARCHAR(50),
    x_cat         VARCHAR(50),
    ncol1_cat     VARCHAR(50),
    ncol2_cat     VARCHAR(50),
    ncol3_cat     VARCHAR(50),
    ncol4_cat     VARCHAR(50),
    ncol5_cat     VARCHAR(50),
    adjunt        VARCHAR(255),
    notes         TEXT,
    PRIMARY KEY (k_indicador)
);

-- GRI codes of an indicator (id_indicador holds k_indicador), shown when its gri flag is 1. An
-- indicator may have several codes, so no column is unique.
CREATE TABLE t_indicadors_gri (
    id_indicador INTEGER,
    gri          VARCHAR(50)
);

-- Social-economy references of an indicator (id_indicador holds k_indicador), shown when its
-- identitari flag is 1. An indicator may have several references, so no column is unique.
CREATE TABLE t_indicadors_es (
    es           VARCHAR(50),
    id_indicador INTEGER
);

-- Dated values of the indicators: the only table that gains and loses rows. id_valors is unique
-- over the table (a new row takes the largest key plus one); id_indicador holds k_indicador. data
-- is the measurement date ('YYYY-MM-DD 00:00:00'); camp_1..camp_5 are the values of the
-- indicator's columns, camp_1 alone holding the traffic-light code of a cols-0 indicator.
CREATE TABLE t_valors_indicadors (
    id_valors    INTEGER NOT NULL,
    id_indicador INTEGER,
    data         TIMESTAMP,
    camp_1       DOUBLE PRECISION,
    camp_2       DOUBLE PRECISION,
    camp_3       DOUBLE PRECISION,
    camp_4       DOUBLE PRECISION,
    camp_5       DOUBLE PRECISION,
    PRIMARY KEY (id_valors)
);
-- Value rows are read by indicator, in date order (the detail, the summary, the reports): the
-- index keeps each such read from visiting the value rows of every other indicator.
CREATE INDEX ix_valors_indicador ON t_valors_indicadors (id_indicador, data, id_valors);

-- The full report's template, in key order. numero is the section number as printed (none: no
-- heading and no line in the contents); titulo the heading (none: the referenced record's name);
-- origen the kind: 'item' (datos = id_items), 'dw' (the company block when datos is '5', titled by
-- that item), 'compromis' (datos = num_compromis) or 'indicador' (datos = k_indicador); datos
-- holds the key as decimal text.
CREATE TABLE t_memoria (
    id_posicion INTEGER NOT NULL,
    numero      VARCHAR(50),
    titulo      VARCHAR(200),
    origen      VARCHAR(50),
    datos       VARCHAR(50),
    PRIMARY KEY (id_posicion)
);

COMMIT;
