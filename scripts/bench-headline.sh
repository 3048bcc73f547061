#!/usr/bin/env bash
# The headline figures: the benchmarks that carry what a dealer feels (the
# whole vehicle list, a payment at the desk, the late report, a bill-of-sale
# preview, the largest windows opening, the server's answers per second, the
# reports), each against the target it must meet. Run it before a stop that
# changed src/; it is no part of .ci/run (a benchmark measures, a test
# asserts). docs/performance.md keeps the same table with the figures of its
# last run.
#
#   scripts/bench-headline.sh            build what is missing, run, report
#   DXM_BUILD_DIR=other-build scripts/bench-headline.sh
#   DXM_BENCH_BUILD=no                   use the programs as built
#   DXM_BENCH_JOBS=2                     jobs for the build (default 4)
#   DXM_BENCH_ONLY=pickers_bench         run the figures of these programs only
#   DXM_BENCH_OUT=folder                 keep each program's results and log there
#   DXM_BENCH_PG_URL=postgresql://...    also the PostgreSQL figures (an empty
#                                        database; scripts/pg-test-cluster.sh)
#
# One line per figure: the figure, its target and, where the same run has a
# raw baseline for it, the ratio to that baseline; the last line says how
# many fall short. Exit status 0 when every figure met its target, 1 when one
# fell short or could not be measured, 2 when the programs are not there.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DXM_BUILD_DIR:-build}
[[ $build = /* ]] || build=$root/$build
jobs=${DXM_BENCH_JOBS:-4}

# --- the figures ------------------------------------------------------------
# program | benchmark (its name without the /iterations:N/real_time ending) |
# what is measured: ms (wall time per iteration), per_s (items a second), or
# a counter's name | the target: "<= N" or ">= N" on the figure, or "x<= N" on
# its ratio to the baseline | the baseline benchmark of the same run, or - |
# what the dealer feels.
sqlite_figures=(
    "pickers_bench|pickers/wholeListSearchOnly|ms|<= 3000|-|The whole vehicle list, 50,000 deals, searched"
    "pickers_bench|pickers/wholeListShown|ms|<= 5000|-|The whole vehicle list searched and shown in the results window"
    "pickers_bench|pickers/vinEndingShown|ms|<= 1000|-|A search by the end of a VIN, shown in the results window"
    "deal_list_bench|searchThroughTheList/lastName|ms|x<= 2|searchOnARawConnection/lastName|A deal search by the buyer's last name, 50,000 deals, against its statement alone"
    "deal_list_bench|searchThroughTheList/vinEnding|ms|x<= 2|searchOnARawConnection/vinEnding|A deal search by the end of a VIN, 50,000 deals, against its statement alone"
    "note_payment_bench|NotePayment|ms|<= 100|-|A note payment posted at the desk, SQLite"
    "note_payment_bench|SharedDeals|median_ms|<= 150|-|A note payment with eight desks on three shared notes, SQLite, median"
    "payments_bench|PostAndTakeBackPayments|ms|<= 10000|-|500 account payments posted and 500 taken back, SQLite"
    "desk_bench|BM_CustomerSearchByLastName|ms|<= 500|-|The desk's customer search by last name, 50,000 payments"
    "desk_bench|BM_ReceiptSearchEverything|ms|<= 3000|-|The desk's receipt search with no filter, 50,000 payments"
    "collections_bench|sqlite/lateReport/50000deals|ms|<= 3000|-|The late report, 50,000 deals (10,000 active notes)"
    "credit_reports_bench|sqlite/badCreditReport/50000deals|ms|<= 3000|-|The bad credit report of a month, 50,000 deals"
    "sales_reports_bench|sqlite/cashSales/50000deals|ms|<= 3000|-|The cash sales report of a month, 50,000 deals"
    "sales_reports_bench|sqlite/receiptSummary/500000payments|ms|<= 3000|-|The receipt summary of a month, 500,000 payments"
    "queries_bench|sqlite/statusCurrent/50000deals|ms|<= 500|-|The status query in current-status mode, 50,000 deals"
    "queries_bench|sqlite/generalThreeTerms/50000deals|ms|<= 500|-|A general query of three terms, 50,000 deals"
    "bill_of_sale_preview_bench|BillOfSalePreview|ms|<= 1000|-|The bill of sale's print preview opened, painted and closed"
    "deal_bench|NoteReceiptToPdf|ms|<= 1000|-|A note receipt painted into a PDF"
    "first_payment_bench|FirstPaymentToPrintDialog|ms|<= 1000|-|The first payment after start: its confirmation to the print dialog of its receipt (no printer)"
    "accountsui_bench|BM_AccountsWindowOpens|ms|<= 1000|-|The Accounts window opening on 2,000 accounts"
    "accountsui_bench|BM_DetailViewOf50000Lines|ms|<= 3000|-|An account's detail view of 50,000 register lines"
    "accountsui_bench|BM_TypeAheadKeystroke|ms|<= 100|-|One keystroke in the account picker, 2,000 accounts"
    "admin_bench|admin/preferencesWindowOpening|ms|<= 1000|-|The preferences window opening, every list and setting"
    "parties_bench|BM_CompanyTypeAhead|ms|<= 100|-|One keystroke in the company chooser, 5,000 companies"
    "parties_bench|BM_BrowseSearch|ms|<= 500|-|The customer browse search, 50,000 customers"
    "network_bench|BM_GetOwedForDeal|per_s|>= 20|BM_GetOwedForDealFacade|The server's answers a second on loopback (getOwedForDeal over TLS, a connection each)"
    "network_bench|BM_OneTlsConnection|per_s|>= 200|-|The server's answers a second over one TLS connection"
    "network_bench|BM_TlsLogOnAndOwed|ms|<= 50|-|A new desk's TLS log-on with its first answer"
    "network_bench|BM_LateReportLoopback|ms|x<= 2|BM_LateReportFacade|The late report through client and server, 5,000 notes, against the facade alone"
    "funds_bench|BM_EveryFee|ms|<= 300|-|Every fee, 20,000 fees"
    "registers_bench|BM_RegisterOfABankAccount|ms|<= 1000|-|The register of a bank account, 50,000 movements"
    "registers_bench|BM_AccountReportOfTheBooks|ms|<= 1000|-|The account report of the books"
    "controls_bench|BM_BindTableToDeals|ms|<= 500|-|The table control bound to 30,000 deals"
    "deposits_bench|BM_LoadUndepositedPayments|ms|<= 1000|-|A new deposit loading 5,000 undeposited payments"
)

# PostgreSQL figures: run only when DXM_BENCH_PG_URL names an empty database
# (scripts/pg-test-cluster.sh start gives one). Same form as above; the
# payment at the desk alone and with eight desks belong here. A program that
# fills the database expects it empty, so more than one program here needs a
# fresh database each.
postgres_figures=(
    "note_payment_bench|NotePayment|ms|<= 100|-|A note payment posted at the desk, PostgreSQL"
    "note_payment_bench|SharedDesks|payment_median_ms|<= 150|-|A note payment with eight desks taking payments, misc charges and removals on three shared notes, PostgreSQL, median"
)

# --- running ----------------------------------------------------------------
if [[ -n ${DXM_BENCH_OUT:-} ]]; then
    tmp=$DXM_BENCH_OUT
    mkdir -p "$tmp"
else
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
fi

selected() {
    [[ -z ${DXM_BENCH_ONLY:-} ]] && return 0
    [[ " ${DXM_BENCH_ONLY//,/ } " == *" $1 "* ]]
}

# The programs the figures need, in order, once each.
programs_of() {
    local line seen=" "
    for line in "$@"; do
        local program=${line%%|*}
        selected "$program" || continue
        [[ $seen == *" $program "* ]] && continue
        seen+="$program "
        echo "$program"
    done
}

figures=("${sqlite_figures[@]}")
if [[ -n ${DXM_BENCH_PG_URL:-} ]]; then
    figures+=("${postgres_figures[@]}")
fi
mapfile -t sqlite_programs < <(programs_of "${sqlite_figures[@]}")
pg_programs=()
if [[ -n ${DXM_BENCH_PG_URL:-} && ${#postgres_figures[@]} -gt 0 ]]; then
    mapfile -t pg_programs < <(programs_of "${postgres_figures[@]}")
fi
mapfile -t all_programs < <(printf '%s\n' "${sqlite_programs[@]}" "${pg_programs[@]}" | awk 'NF && !seen[$0]++')

if [[ ${DXM_BENCH_BUILD:-yes} != no ]]; then
    if [[ -f $build/build.ninja ]]; then
        ninja -C "$build" -j"$jobs" "${all_programs[@]}" >"$tmp/build.log" 2>&1 || {
            tail -20 "$tmp/build.log" >&2
            echo "bench-headline: the benchmark programs did not build in $build" >&2
            exit 2
        }
    fi
fi
for program in "${all_programs[@]}"; do
    if [[ ! -x $build/bench/$program ]]; then
        echo "bench-headline: $build/bench/$program is not built (configure $build first:" \
             "cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=CI)" >&2
        exit 2
    fi
done

# The benchmarks a program runs for these figures, figures and baselines, as
# one filter.
filter_of() {
    local program=$1 engine=$2 line names=()
    shift 2
    for line in "$@"; do
        IFS='|' read -r p name _ _ baseline _ <<<"$line"
        [[ $p == "$program" ]] || continue
        names+=("$name")
        [[ $baseline != - ]] && names+=("$baseline")
    done
    local joined
    joined=$(printf '%s\n' "${names[@]}" | sed 's/[][().*+?^$|]/\\&/g' | paste -sd'|')
    echo "^($joined)(/|\$)"
}

run_program() {
    local program=$1 engine=$2 filter=$3
    local out="$tmp/$program.$engine.json"
    local started=$SECONDS
    if [[ $engine == sqlite ]]; then
        env -u DXM_BENCH_PG_URL QT_QPA_PLATFORM=offscreen "$build/bench/$program" \
            --benchmark_filter="$filter" --benchmark_out="$out" --benchmark_out_format=json \
            >"$tmp/$program.$engine.log" 2>&1
    else
        QT_QPA_PLATFORM=offscreen "$build/bench/$program" \
            --benchmark_filter="$filter" --benchmark_out="$out" --benchmark_out_format=json \
            >"$tmp/$program.$engine.log" 2>&1
    fi
    local status=$?
    echo "$status" >"$tmp/$program.$engine.status"
    printf '  %-28s %-8s %4d s%s\n' "$program" "$engine" $((SECONDS - started)) \
        "$([[ $status != 0 ]] && echo "  (exit $status)")" >&2
}

echo "bench-headline: $(date -u '+%Y-%m-%d %H:%M UTC'), $(git -C "$root" rev-parse --short HEAD 2>/dev/null)," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null), $(nproc 2>/dev/null) cores" >&2
for program in "${sqlite_programs[@]}"; do
    run_program "$program" sqlite "$(filter_of "$program" sqlite "${sqlite_figures[@]}")"
done
for program in "${pg_programs[@]}"; do
    run_program "$program" postgres "$(filter_of "$program" postgres "${postgres_figures[@]}")"
done

# --- the report -------------------------------------------------------------
report() {
    local engine=$1
    shift
    local line
    for line in "$@"; do
        local program=${line%%|*}
        selected "$program" || continue
        echo "$engine|$line"
    done
}
{
    report sqlite "${sqlite_figures[@]}"
    if [[ -n ${DXM_BENCH_PG_URL:-} ]]; then
        report postgres "${postgres_figures[@]}"
    fi
} >"$tmp/figures"
python3 - "$tmp" <<'PYTHON'
import json, os, sys

tmp = sys.argv[1]
to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}
runs = {}

def results(program, engine):
    key = (program, engine)
    if key not in runs:
        try:
            with open(os.path.join(tmp, f"{program}.{engine}.json")) as f:
                runs[key] = json.load(f).get("benchmarks", [])
        except (OSError, ValueError):
            runs[key] = None
    return runs[key]

def find(program, engine, name):
    found = results(program, engine)
    if not found:
        return None
    # A benchmark that repeats itself and reports only its aggregates gives
    # its median.
    median = None
    for b in found:
        run = b.get("run_name", b.get("name", ""))
        if not (run == name or run.startswith(name + "/")):
            continue
        if b.get("error_occurred"):
            return None
        if b.get("run_type", "iteration") == "iteration":
            return b
        if b.get("aggregate_name") == "median" and median is None:
            median = b
    return median

def value(b, measure):
    if b is None:
        return None
    if measure == "ms":
        return b["real_time"] * to_ms.get(b.get("time_unit", "ns"), 1e-6)
    if measure == "per_s":
        if "items_per_second" in b:
            return b["items_per_second"]
        ms = b["real_time"] * to_ms.get(b.get("time_unit", "ns"), 1e-6)
        return 1000.0 / ms if ms else None
    return b.get(measure)

def shown(number, measure):
    if number is None:
        return "-"
    unit = {"ms": " ms", "per_s": " a second"}.get(measure, " ms" if measure.endswith("_ms") else "")
    text = f"{number:,.0f}" if number >= 100 else f"{number:.1f}" if number >= 10 else f"{number:.2f}"
    return text + unit

short = 0
rows = []
for line in open(os.path.join(tmp, "figures")):
    engine, program, name, measure, target, baseline, label = line.rstrip("\n").split("|", 6)
    figure = value(find(program, engine, name), measure)
    base = value(find(program, engine, baseline), measure) if baseline != "-" else None
    ratio = None
    if figure is not None and base:
        ratio = figure / base
    op, limit = target.split()
    limit = float(limit)
    if figure is None:
        met = False
    elif op == "x<=":
        met = ratio is not None and ratio <= limit
    elif op == "<=":
        met = figure <= limit
    else:
        met = figure >= limit
    if not met:
        short += 1
    if op == "x<=":
        target_text = f"at most {limit:g}x the baseline"
    else:
        target_text = ("at most " if op == "<=" else "at least ") + shown(limit, measure)
    if ratio is not None:
        ratio_text = f"{ratio:.2f}x {baseline}"
    else:
        ratio_text = ""
    state = "ok" if met else ("NOT MEASURED" if figure is None else "SHORT")
    rows.append((state, label, shown(figure, measure), target_text, ratio_text, f"{program} {name}"))

for state, label, figure, target, ratio, where in rows:
    extra = f"; {ratio}" if ratio else ""
    print(f"{state:>5}  {label}: {figure} (target {target}{extra})  [{where}]")
# A program that ended badly (a crash at exit, say) is a fault of its own,
# even when its figures were written.
failed = []
for program, engine in runs:
    try:
        with open(os.path.join(tmp, f"{program}.{engine}.status")) as f:
            status = f.read().strip()
    except OSError:
        status = "?"
    if status != "0":
        failed.append(f"{program} ({engine}) exited {status}")
for text in failed:
    print(f"  bad  {text}")
print(f"{short} of {len(rows)} figures fall short of their targets"
      + (f"; {len(failed)} program(s) did not exit 0" if failed else ""))
sys.exit(1 if short or failed else 0)
PYTHON
