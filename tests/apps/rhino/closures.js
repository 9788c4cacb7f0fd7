// Closures, recursion, higher-order functions and prototypes.
function counter(start) {
  var n = start;
  return { next: function () { return n++; }, reset: function () { n = start; } };
}
var c = counter(5);
print(c.next(), c.next(), c.next());
c.reset();
print(c.next());

function fib(n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
var fibs = [];
for (var i = 0; i < 20; i++) fibs.push(fib(i));
print(fibs.join(","));

function memo(f) {
  var cache = {};
  return function (x) { return x in cache ? cache[x] : (cache[x] = f(x)); };
}
var slowSquare = memo(function (x) { return x * x; });
print(slowSquare(12), slowSquare(12));

function Shape(name) { this.name = name; }
Shape.prototype.describe = function () { return this.name + " of area " + this.area().toFixed(3); };
function Circle(r) { Shape.call(this, "circle"); this.r = r; }
Circle.prototype = Object.create(Shape.prototype);
Circle.prototype.area = function () { return Math.PI * this.r * this.r; };
function Rect(w, h) { Shape.call(this, "rect"); this.w = w; this.h = h; }
Rect.prototype = Object.create(Shape.prototype);
Rect.prototype.area = function () { return this.w * this.h; };
var shapes = [new Circle(1.5), new Rect(2, 3.5), new Circle(0.25)];
shapes.sort(function (a, b) { return a.area() - b.area(); });
shapes.forEach(function (s) { print(s.describe()); });
print(shapes.map(function (s) { return s instanceof Circle; }).join(" "));

var adders = [];
for (var k = 0; k < 4; k++) adders.push((function (j) { return function (x) { return x + j; }; })(k));
print(adders.map(function (f) { return f(10); }));
print([5, 1, 4, 2, 3].reduce(function (a, b) { return a * 10 + b; }, 0));

var words = "the quick brown fox jumps over the lazy dog the end".split(" ");
var freq = {};
words.forEach(function (w) { freq[w] = (freq[w] || 0) + 1; });
var keys = Object.keys(freq).sort(function (a, b) { return freq[b] - freq[a] || (a < b ? -1 : a > b ? 1 : 0); });
print(keys.map(function (w) { return w + "=" + freq[w]; }).join(" "));

function hanoi(n, from, to, via, moves) {
  if (n <= 0) return moves;
  hanoi(n - 1, from, via, to, moves);
  moves.push(from + to);
  hanoi(n - 1, via, to, from, moves);
  return moves;
}
print(hanoi(4, "A", "C", "B", []).join(" "));
try {
  null.foo;
} catch (e) {
  print(e instanceof TypeError, e.name);
}
try {
  throw new RangeError("out of range: " + 42);
} catch (e) {
  print(e.name + ": " + e.message);
}
