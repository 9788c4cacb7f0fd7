// The JavaScript kernel the Rhino benchmark runs: objects and prototypes (a particle simulation),
// closures and sorting by comparator, string building with regular expressions, and JSON round
// trips. It prints a line per part, whose values the benchmark's checksum hashes.
var ROUNDS = 4;

function Vec(x, y) { this.x = x; this.y = y; }
Vec.prototype.add = function (o) { return new Vec(this.x + o.x, this.y + o.y); };
Vec.prototype.scale = function (k) { return new Vec(this.x * k, this.y * k); };
Vec.prototype.length = function () { return Math.sqrt(this.x * this.x + this.y * this.y); };

function simulate(n, steps) {
  var ps = [];
  for (var i = 0; i < n; i++) ps.push({ pos: new Vec(i % 17, i % 23), vel: new Vec((i % 7) - 3, (i % 5) - 2) });
  for (var s = 0; s < steps; s++) {
    for (var j = 0; j < ps.length; j++) {
      var p = ps[j];
      p.pos = p.pos.add(p.vel.scale(0.01));
      if (p.pos.length() > 30) p.vel = p.vel.scale(-1);
    }
  }
  var sum = 0;
  ps.forEach(function (p) { sum += p.pos.length(); });
  return sum.toFixed(6);
}

function sorting(n) {
  var seed = 42;
  function next() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed; }
  var rows = [];
  for (var i = 0; i < n; i++) rows.push({ key: next() % 1000, name: "n" + (next() % 97) });
  rows.sort(function (a, b) { return a.key - b.key || (a.name < b.name ? -1 : a.name > b.name ? 1 : 0); });
  var byName = {};
  rows.forEach(function (r) { byName[r.name] = (byName[r.name] || 0) + r.key; });
  return rows[0].key + " " + rows[n - 1].key + " " + Object.keys(byName).length + " " + byName.n13;
}

function text(n) {
  var parts = [];
  for (var i = 0; i < n; i++) parts.push("item" + i + "=" + (i * 7919 % 1000) + (i % 3 === 0 ? " flag" : ""));
  var s = parts.join("; ");
  var total = 0;
  s.replace(/item(\d+)=(\d+)/g, function (all, a, b) { total += a * 1 + b * 2; return all; });
  var flagged = s.match(/\d+ flag/g).length;
  var upper = s.toUpperCase().split("; ").filter(function (x) { return x.indexOf("FLAG") >= 0; }).length;
  return total + " " + flagged + " " + upper + " " + s.length;
}

function json(n) {
  var doc = { list: [] };
  for (var i = 0; i < n; i++) doc.list.push({ id: i, name: "entry " + i, tags: ["a" + i % 3, "b" + i % 5], ok: i % 2 === 0 });
  var text = JSON.stringify(doc);
  var back = JSON.parse(text);
  var ids = 0;
  back.list.forEach(function (e) { if (e.ok) ids += e.id; });
  return text.length + " " + ids;
}

for (var round = 0; round < ROUNDS; round++) {
  print(simulate(200, 50), sorting(2000), text(1500), json(800));
}
