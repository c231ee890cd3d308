// Objects the game sets gliding. It sends where one is, where it goes and how fast, then nothing
// until that changes, so the page draws the way between by itself, frame by frame.

const at = (x, y) => `translate(calc(var(--u) * ${x}), calc(var(--u) * ${-y}))`;

// A player who asks for less motion sees each object where it goes at once.
const still = typeof matchMedia === 'function' ? matchMedia('(prefers-reduced-motion: reduce)') : { matches: false };

export function glide(view) {
  const gliding = new Map(); // id -> { el, x, y, tx, ty, speed, since }
  let frame = 0;

  function step(now) {
    frame = 0;
    let moving = false;
    for (const [id, g] of gliding) {
      if (!g.el.isConnected) {
        gliding.delete(id);
        continue;
      }
      const dx = g.tx - g.x;
      const dy = g.ty - g.y;
      const distance = Math.hypot(dx, dy);
      const k = distance > 0 && Number.isFinite(g.speed) ? Math.min(1, (g.speed * Math.max(0, now - g.since)) / 1000 / distance) : 1;
      g.el.style.transform = at(g.x + dx * k, g.y + dy * k);
      if (k < 1) moving = true;
    }
    // Arrived everywhere: it waits there for the game's next word, costing no frames.
    if (moving) frame = requestAnimationFrame(step);
  }

  // Every object the game sends passes here, the whole scene included.
  const apply = view.apply.bind(view);
  view.apply = (list) => {
    apply(list);
    const now = performance.now();
    for (const o of list) {
      const m = o?.motion;
      const el = view.nodes.get(o?.id)?.el;
      if (!m || !el || !(Number(m.speed) > 0)) {
        gliding.delete(o?.id);
        continue;
      }
      gliding.set(o.id, {
        el, x: Number(o.x) || 0, y: Number(o.y) || 0, tx: Number(m.x) || 0, ty: Number(m.y) || 0,
        speed: still.matches ? Infinity : Number(m.speed), since: now,
      });
    }
    if (gliding.size && !frame) frame = requestAnimationFrame(step);
  };
}
