#!/usr/bin/env python3
"""Plays many seeded runs of the bot in parallel processes and reports what went wrong.

    python3 tools/soak/soak.py [--runs 1000] [--first-seed 1] [--jobs N] [--binary build/tickdeck]
                               [--balance assets/BALANCE.md]

Each run is `tickdeck --headless --autoplay --rng-seed S`. A run is a crash when the process dies or
exits with an unexpected code, a softlock when the bot reports it never came back to the start menu
(the game-time bound of --seconds), and it has errors when it writes error lines. Every failure is
printed with the command that replays it. Exits 1 when any run failed.

With --balance the runs' transcripts are read too and a balance report is written: the share of runs
reaching each floor, the win rate, per encounter the health lost and the death rate, per card how often
the bot took it and the win rate of the runs that took it, and two SVG charts beside the report.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

LINE = re.compile(r'^run 1 seed-name (\S+) rng-seed (-?\d+) (won|died|stuck) floor (\d+) rooms (\d+) '
                  r'health (\d+)/(\d+) money (\d+) deck (\d+) game-s (\d+) wall-ms (\d+)')


STATE = re.compile(r'^\s*([\d.]+) hp (\d+)/(\d+) money (\d+)(?: \| round \d+ tick \d+ power \S+ \| player \S+ \| (\S+) )?.*: (.*)$')


def read_transcript(path):
    """The rooms of a run (kind, enemies, health before and after) and the rewards taken."""
    rooms, rewards, health = [], [], []
    room = None
    with open(path) as f:
        for line in f:
            m = STATE.match(line)
            if not m:
                continue
            hp, top, enemy, what = int(m.group(2)), int(m.group(3)), m.group(5), m.group(6)
            health.append(hp / top if top else 0)
            if what.startswith('tap the room '):
                room = {'kind': what.split()[-1], 'enemies': [], 'before': hp, 'after': None}
                rooms.append(room)
            elif room is not None:
                if enemy and enemy not in room['enemies']:
                    room['enemies'].append(enemy)
                if room['after'] is None and not enemy and what.startswith(('tap the money', 'tap choose', 'tap continue')):
                    room['after'] = hp
            if what.startswith('tap the reward '):
                rewards.append(what.split()[-1])
    return rooms, rewards, health


def play(binary, seed, seconds, transcript=None):
    cmd = [binary, '--headless', '--autoplay', '--rng-seed', str(seed), '--seconds', str(seconds)]
    if transcript:
        cmd += ['--transcript', transcript]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    except subprocess.TimeoutExpired:
        return {'seed': seed, 'cmd': cmd, 'kind': 'crash', 'why': 'no end within 600 s of wall time'}
    errors = [l for l in done.stderr.splitlines() if l.startswith('error:')]
    match = next((LINE.match(l) for l in done.stdout.splitlines() if LINE.match(l)), None)
    if done.returncode < 0 or not match:
        return {'seed': seed, 'cmd': cmd, 'kind': 'crash', 'why': 'exit %d: %s' % (done.returncode, done.stderr[-400:])}
    result = match.group(3)
    record = {'seed': seed, 'cmd': cmd, 'result': result, 'floor': int(match.group(4)), 'errors': errors,
              'wall_ms': int(match.group(11)), 'kind': 'ok'}
    if transcript:
        record['rooms'], record['rewards'], record['health'] = read_transcript(transcript)
        os.remove(transcript)
    if result == 'stuck':
        record['kind'] = 'softlock'
        record['why'] = done.stdout.strip().splitlines()[-1]
    elif errors:
        record['kind'] = 'errors'
        record['why'] = errors[0]
    return record


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--runs', type=int, default=1000)
    p.add_argument('--first-seed', type=int, default=1)
    p.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    p.add_argument('--seconds', type=float, default=4 * 3600, help='the game-time bound of one run')
    p.add_argument('--binary', default=os.path.join(here, '..', '..', 'build', 'tickdeck'))
    p.add_argument('--balance', help='write the balance report to this file (and its charts beside it)')
    a = p.parse_args()
    seeds = range(a.first_seed, a.first_seed + a.runs)
    scratch = tempfile.mkdtemp(prefix='tickdeck-soak-')
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        records = list(pool.map(
            lambda s: play(a.binary, s, a.seconds, os.path.join(scratch, '%d.txt' % s) if a.balance else None), seeds))
    if a.balance:
        write_balance(a.balance, [r for r in records if 'rooms' in r], a.first_seed)
    failures = [r for r in records if r['kind'] != 'ok']
    played = [r for r in records if 'result' in r]
    wins = sum(r['result'] == 'won' for r in played)
    floors = [r['floor'] for r in played]
    walls = sorted(r['wall_ms'] for r in played)
    print('runs %d, won %d, died %d, crashes %d, softlocks %d, with errors %d' % (
        len(records), wins, sum(r['result'] == 'died' for r in played), sum(r['kind'] == 'crash' for r in records),
        sum(r['kind'] == 'softlock' for r in records), sum(r['kind'] == 'errors' for r in records)))
    if floors:
        print('floors reached: mean %.1f; wall time of a run: median %d ms' % (sum(floors) / len(floors), walls[len(walls) // 2]))
    for r in failures:
        print('%s, seed %d: %s\n  replay: %s' % (r['kind'], r['seed'], r.get('why', ''), ' '.join(r['cmd'])))
    return 1 if failures else 0


def bars_svg(title, labels, values, width=640, height=240, percent=True):
    n = max(len(values), 1)
    top = max(values + [1e-9])
    bw = (width - 60) / n
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="11">' % (width, height),
           '<rect width="100%%" height="100%%" fill="#f4efe4"/>',
           '<text x="10" y="16" font-size="13">%s</text>' % title]
    for i, (label, v) in enumerate(zip(labels, values)):
        h = (height - 60) * v / top
        x = 40 + i * bw
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#8c2f25"/>' % (x + 2, height - 30 - h, bw - 4, h))
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' % (x + bw / 2, height - 14, label))
        out.append('<text x="%.1f" y="%.1f" text-anchor="middle">%s</text>' % (
            x + bw / 2, height - 34 - h, ('%.0f%%' % (100 * v)) if percent else ('%.2f' % v)))
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def write_balance(path, runs, first_seed):
    n = len(runs)
    if not n:
        return
    wins = sum(r['result'] == 'won' for r in runs)
    reach = [sum(r['floor'] >= f for r in runs) / n for f in range(1, 13)]
    # A fight that ended early (a death, a flight) met only the first monsters of its group: it counts
    # for the group most often met whole with those first monsters.
    whole = {}
    for r in runs:
        for room in r['rooms']:
            if room['enemies']:
                key = (room['kind'], tuple(room['enemies']))
                whole[key] = whole.get(key, 0) + 1

    def group_of(kind, enemies):
        longer = [(n, e) for (k, e), n in whole.items() if k == kind and len(e) > len(enemies) and e[:len(enemies)] == enemies]
        return max(longer)[1] if longer else enemies

    encounters = {}
    for r in runs:
        rooms = r['rooms']
        for i, room in enumerate(rooms):
            if not room['enemies']:
                continue
            key = room['kind'] + ': ' + ' + '.join(group_of(room['kind'], tuple(room['enemies'])))
            e = encounters.setdefault(key, {'fights': 0, 'deaths': 0, 'lost': []})
            e['fights'] += 1
            died_here = i == len(rooms) - 1 and r['result'] == 'died'
            if died_here:
                e['deaths'] += 1
            elif room['after'] is not None:
                e['lost'].append(room['before'] - room['after'])
    cards = {}
    for r in runs:
        for card in set(r['rewards']):
            c = cards.setdefault(card, {'taken': 0, 'won': 0})
            c['taken'] += 1
            c['won'] += r['result'] == 'won'
    # Health share over a run, by the share of its decisions made (ten steps).
    steps = [[] for _ in range(10)]
    for r in runs:
        h = r['health']
        for k in range(10):
            if h:
                steps[k].append(h[min(len(h) - 1, int(k * len(h) / 10))])
    health = [sum(s) / len(s) if s else 0 for s in steps]
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'balance-floors.svg'), 'w') as f:
        f.write(bars_svg('Share of runs reaching each floor', [str(i) for i in range(1, 13)], reach))
    with open(os.path.join(folder, 'balance-health.svg'), 'w') as f:
        f.write(bars_svg('Mean health share over a run (tenths of its course)', [str(k + 1) for k in range(10)], health))
    lines = ['# Balance of the bot\'s runs', '',
             'Generated by `python3 tools/soak/soak.py --runs %d --first-seed %d --balance assets/BALANCE.md`: the bot of' % (n, first_seed),
             '`tickdeck --autoplay` (a plain player) over seeded runs. Do not edit by hand.', '',
             'Runs: %d. Won: %d (%.1f%%).' % (n, wins, 100.0 * wins / n), '',
             '![floors](balance-floors.svg)', '', '![health](balance-health.svg)', '',
             '| Floor | Reached |', '| --- | --- |']
    lines += ['| %d | %.0f%% |' % (f + 1, 100 * v) for f, v in enumerate(reach)]
    lines += ['', '## Encounters', '', '| Encounter | Fights | Deaths | Death rate | Health lost (mean, survived) |',
              '| --- | --- | --- | --- | --- |']
    for key, e in sorted(encounters.items(), key=lambda kv: -kv[1]['fights']):
        lost = sum(e['lost']) / len(e['lost']) if e['lost'] else 0
        lines.append('| %s | %d | %d | %.0f%% | %.1f |' % (key, e['fights'], e['deaths'], 100.0 * e['deaths'] / e['fights'], lost))
    lines += ['', '## Cards taken as rewards', '', '| Card | Runs that took it | Share of runs | Win rate of those runs |',
              '| --- | --- | --- | --- |']
    for card, c in sorted(cards.items(), key=lambda kv: -kv[1]['taken']):
        lines.append('| %s | %d | %.0f%% | %.1f%% |' % (card, c['taken'], 100.0 * c['taken'] / n, 100.0 * c['won'] / c['taken']))
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    print('balance report written to %s' % path)


if __name__ == '__main__':
    sys.exit(main())
