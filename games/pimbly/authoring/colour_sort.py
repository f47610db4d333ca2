# Finds a sort of the marble board (ColourSortPuzzle) for the play-through script and the
# tests: weighted A* over colour arrangements, then a walk of the hole past every marble
# that never moved (a marble counts only once it has left its start hole). Writes
# colour_moves.json: [ball, slot it moves to] pairs.
import heapq, json, os
from collections import deque

pos = {s: ((s - 1) // 4, (s - 1) % 4) for s in range(1, 17)}
pos[18], pos[17] = (0, -1), (0, 4)
nb = {s: [t for t in range(1, 17) if s <= 16 and abs(pos[s][0] - pos[t][0]) + abs(pos[s][1] - pos[t][1]) == 1] for s in range(1, 19)}
nb[1].append(18); nb[18].append(1); nb[4].append(17); nb[17].append(4)
mark = {s: (0 if s > 16 else (s - 1) // 4 + 1) for s in range(1, 19)}
START = {1: 3, 2: 7, 3: 12, 4: 13, 5: 5, 6: 8, 7: 11, 8: 14, 9: 1, 10: 6, 11: 9, 12: 16, 13: 2, 14: 4, 15: 10, 16: 15}
START_MARK = {1: 3, 2: 4, 3: 1, 4: 4, 5: 2, 6: 3, 7: 1, 8: 2, 9: 3, 10: 4, 11: 2, 12: 1, 13: 1, 14: 2, 15: 4, 16: 3}
colour = lambda b: (b - 1) // 4 + 1

def h(state):
    t = 0
    for s in range(1, 19):
        c = state[s]
        if c:
            t += abs(pos[s][0] - (c - 1)) + (1 if pos[s][1] in (-1, 4) else 0)
    return t

def sort_colours(weight=2.0):
    st = [0] * 19
    for b, s in START.items(): st[s] = colour(b)
    st = tuple(st)
    open_ = [(weight * h(st), 0, st)]
    best, parent = {st: 0}, {}
    while open_:
        f, g, state = heapq.heappop(open_)
        if best.get(state, 1e9) < g: continue
        if h(state) == 0: break
        for free in [s for s in range(1, 19) if state[s] == 0]:
            for s in nb[free]:
                if not state[s]: continue
                ns = list(state); ns[free], ns[s] = state[s], 0; ns = tuple(ns)
                if best.get(ns, 1e9) <= g + 1: continue
                best[ns] = g + 1; parent[ns] = (state, (s, free))
                heapq.heappush(open_, (g + 1 + weight * h(ns), g + 1, ns))
    path, k = [], state
    while k in parent:
        k, mv = parent[k][0], parent[k][1]; path.append(mv)
    return path[::-1]

def main():
    slot = [0] * 19
    for b, s in START.items(): slot[s] = b
    ans, moves = dict(START_MARK), []
    def move(frm, to):
        b = slot[frm]
        assert b and slot[to] == 0 and to in nb[frm]
        slot[to], slot[frm] = b, 0; ans[b] = mark[to]; moves.append([b, to])
    for frm, to in sort_colours(): move(frm, to)
    def unplaced(): return [b for b in range(1, 17) if ans[b] != colour(b)]
    def hole_path(src, dst):
        prev, q = {src: None}, deque([src])
        while q:
            u = q.popleft()
            for v in nb[u]:
                if v not in prev: prev[v] = u; q.append(v)
        p = [dst]
        while prev[p[-1]] is not None: p.append(prev[p[-1]])
        return p[::-1]
    while unplaced():
        s = slot.index(unplaced()[0])
        p = min((hole_path(f, s) for f in (17, 18) if slot[f] == 0), key=len)
        for i in range(len(p) - 1): move(p[i + 1], p[i])
        for i in range(len(p) - 1, 0, -1): move(p[i - 1], p[i])
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'colour_moves.json')
    json.dump(moves, open(out, 'w'))
    print(len(moves), 'moves ->', out)

if __name__ == '__main__':
    main()
