#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL cluster for the tests, on a Unix
# socket in its own folder (no TCP port is opened). It counts the statements
# it runs (pg_stat_statements), so tests can count a save's round trips.
#   scripts/pg-test-cluster.sh start DIR   prints the URL the tests use
#   scripts/pg-test-cluster.sh stop DIR
set -euo pipefail
action=$1
dir=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case "$action" in
start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -A trust -U dxm --no-sync -E UTF8 >"$dir/initdb.log" 2>&1
    # One role signs in with a password, for the tests of a refused sign-in.
    as_owner sh -c "printf 'local all dxm_signin scram-sha-256\n' | cat - '$dir/data/pg_hba.conf' > '$dir/data/pg_hba.new' && mv '$dir/data/pg_hba.new' '$dir/data/pg_hba.conf'"
    # The tests' tables hold a few rows, so the order the server joins them
    # in makes no difference; searching for the best order of the deal
    # search's joins took about a third of what the server spent on the
    # tests. The joins are taken in the order written.
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start \
        -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off \
            -c synchronous_commit=off -c full_page_writes=off -c max_connections=200 \
            -c join_collapse_limit=1 -c from_collapse_limit=1 \
            -c shared_preload_libraries=pg_stat_statements" \
        >/dev/null
    as_owner "$bin/createdb" -h "$dir" -U dxm dxm_test
    as_owner "$bin/psql" -q -h "$dir" -U dxm -d dxm_test \
        -c "CREATE ROLE dxm_signin LOGIN PASSWORD 'signin-test-password'" >/dev/null
    echo "postgresql://dxm@/dxm_test?host=$dir"
    ;;
stop)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
