#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests' throw-away PostgreSQL cluster: a private socket folder, no TCP port, fsync off, and
# every database gone when it stops. It is no server for real data; README's section on
# PostgreSQL tells how to set one up.
#
#   pg_cluster.sh start FOLDER [OWNER_PID]   initdb in FOLDER/data, server on FOLDER/socket
#   pg_cluster.sh restart FOLDER             stops the server and starts it again; FOLDER stays
#   pg_cluster.sh stop FOLDER                stops the server and deletes FOLDER, databases and all
#
# initdb and pg_ctl refuse to run as root: as root the server runs as the `postgres` system user
# that Debian's postgresql package creates, otherwise as the user itself. The user who runs this
# gets a role (superuser, so it may create databases) and a database of its own name, reached over
# the socket without a password (trust on the socket only). With OWNER_PID, a watcher stops the
# server and removes the folder once that process has gone, also when it was killed. A restart
# ends every session (as a server's restart does: their next statement finds the connection gone).
# The ODBC data source for a database DB of the cluster:
#   Driver=PostgreSQL Unicode, Servername=FOLDER/socket, Port=5432, Database=DB, Username=$(id -un)
set -euo pipefail

action=${1:?start, restart or stop}
folder=${2:?cluster folder}
owner_pid=${3:-}
# The server user must reach the folder and may not enter the caller's working directory (a
# checkout under /root, say): work from the root folder, with the folder's absolute path.
folder=$(realpath -m -- "$folder")
cd /

bin=$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -type d -name bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z $bin || ! -x $bin/initdb ]]; then
    echo "no PostgreSQL server found under /usr/lib/postgresql/<version>/bin" >&2
    exit 1
fi
me=$(id -un)
server_options="-c listen_addresses='' -k $folder/socket -c fsync=off -c full_page_writes=off"

as_server() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case $action in
start)
    mkdir -p -- "$folder/data" "$folder/socket" "$folder/log"
    if [[ $(id -u) -eq 0 ]]; then
        chmod 755 -- "$folder"
        chown postgres: -- "$folder/data" "$folder/socket" "$folder/log"
        superuser=postgres
    else
        superuser=$me
    fi
    as_server "$bin/initdb" -D "$folder/data" -U "$superuser" --auth=trust --no-sync --encoding=UTF8 \
        --locale=C.UTF-8 >"$folder/log/initdb.log" 2>&1 || {
        cat -- "$folder/log/initdb.log" >&2
        exit 1
    }
    as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/log/server.log" -w -t 60 -o "$server_options" \
        start >/dev/null </dev/null || {
        cat -- "$folder/log/server.log" >&2
        exit 1
    }
    if [[ $me != "$superuser" ]]; then
        as_server "$bin/psql" -X -q -h "$folder/socket" -U "$superuser" -d postgres \
            -c "CREATE ROLE \"$me\" SUPERUSER LOGIN"
    fi
    "$bin/psql" -X -q -h "$folder/socket" -d postgres -c "CREATE DATABASE \"$me\""
    if [[ -n $owner_pid ]]; then
        setsid bash -c '
            while kill -0 "$1" 2>/dev/null; do sleep 1; done
            exec bash "$2" stop "$3"' watcher "$owner_pid" "${BASH_SOURCE[0]}" "$folder" \
            </dev/null >/dev/null 2>&1 &
    fi
    ;;
restart)
    as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/log/server.log" -w -t 60 -m fast -o "$server_options" \
        restart >/dev/null </dev/null || {
        cat -- "$folder/log/server.log" >&2
        exit 1
    }
    ;;
stop)
    if [[ -f $folder/data/postmaster.pid ]]; then
        as_server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf -- "$folder"
    ;;
*)
    echo "usage: pg_cluster.sh start|restart|stop FOLDER [OWNER_PID]" >&2
    exit 2
    ;;
esac
