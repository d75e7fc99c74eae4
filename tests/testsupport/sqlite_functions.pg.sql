-- SPDX-License-Identifier: GPL-3.0-or-later
-- The SQLite functions that the tests' own checks use, for the PostgreSQL test databases, so that
-- one check text serves both engines. The program never uses them.
CREATE FUNCTION typeof(v anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN v IS NULL THEN 'null'
        WHEN pg_typeof(v) IN ('smallint'::regtype, 'integer'::regtype, 'bigint'::regtype) THEN 'integer'
        WHEN pg_typeof(v) IN ('real'::regtype, 'double precision'::regtype, 'numeric'::regtype) THEN 'real'
        ELSE 'text' END
$$;
-- quote(): NULL, a number as SQLite writes it (a real keeps ".0"), any other value as a quoted literal.
CREATE FUNCTION quote(v anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN v IS NULL THEN 'NULL'
        WHEN typeof(v) = 'integer' THEN v::text
        WHEN typeof(v) = 'real' THEN
            CASE WHEN v::text ~ '^-?[0-9]+$' THEN v::text || '.0' ELSE v::text END
        ELSE quote_literal(v::text) END
$$;
CREATE FUNCTION quote(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN v IS NULL THEN 'NULL' ELSE quote_literal(v) END
$$;
CREATE FUNCTION hex(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(upper(encode(convert_to(v, 'UTF8'), 'hex')), '')
$$;
-- ifnull(): the checks use it to print a value or a stand-in text, so the result is text.
CREATE FUNCTION ifnull(a anyelement, b text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(a::text, b)
$$;
CREATE FUNCTION ifnull(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(a, b)
$$;
CREATE FUNCTION group_concat_step(state text, v anyelement, sep text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN v IS NULL THEN state WHEN state IS NULL THEN v::text ELSE state || sep || v::text END
$$;
CREATE FUNCTION group_concat_step(state text, v anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT group_concat_step(state, v, ',')
$$;
CREATE AGGREGATE group_concat(anyelement, text) (SFUNC = group_concat_step, STYPE = text);
CREATE AGGREGATE group_concat(anyelement) (SFUNC = group_concat_step, STYPE = text);
-- The counterpart of SQLite's reverse_unordered_selects: every table with a primary key gets its
-- rows stored anew in descending key order, which a read without ORDER BY then shows.
CREATE FUNCTION reverse_unordered_reads() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    t record;
    keys text;
BEGIN
    FOR t IN SELECT c.oid, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
             WHERE n.nspname = 'public' AND c.relkind = 'r' LOOP
        SELECT string_agg(quote_ident(a.attname) || ' DESC', ', ' ORDER BY array_position(i.indkey::int2[], a.attnum))
          INTO keys
          FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY (i.indkey)
         WHERE i.indrelid = t.oid AND i.indisprimary;
        CONTINUE WHEN keys IS NULL;
        EXECUTE format('CREATE TEMP TABLE reversed_rows AS SELECT * FROM %I ORDER BY %s', t.relname, keys);
        EXECUTE format('DELETE FROM %I', t.relname);
        EXECUTE format('INSERT INTO %I SELECT * FROM reversed_rows', t.relname);
        DROP TABLE reversed_rows;
    END LOOP;
END
$$;
-- printf() for the one form the checks use, '%!.17g' between fixed texts: every double exactly
-- (PostgreSQL writes the shortest text that reads back as the same double), NULL as 0.0.
CREATE FUNCTION printf(fmt text, VARIADIC vals double precision[]) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    parts text[] := string_to_array(fmt, '%!.17g');
    result text := parts[1];
BEGIN
    FOR i IN 1 .. coalesce(array_length(vals, 1), 0) LOOP
        result := result || CASE WHEN vals[i] IS NULL THEN '0.0' ELSE quote(vals[i]) END || coalesce(parts[i + 1], '');
    END LOOP;
    RETURN result;
END
$$;
