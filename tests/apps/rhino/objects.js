// Objects and arrays: properties, accessors, sorting, Java objects seen from JavaScript.
var point = { x: 1, y: 2 };
Object.defineProperty(point, "len", { get: function () { return Math.sqrt(this.x * this.x + this.y * this.y); }, enumerable: false });
print(point.len.toFixed(6), Object.keys(point), JSON.stringify(point), "len" in point, point.propertyIsEnumerable("len"));
var frozen = Object.freeze({ a: 1 });
frozen.a = 2;
print(frozen.a, Object.isFrozen(frozen), Object.getOwnPropertyNames({ b: 1, a: 2, 1: "one", 0: "zero" }));
var arr = [];
for (var i = 0; i < 12; i++) arr.push((i * 7919) % 13);
print(arr, arr.slice(2, 5), arr.concat([99, 100]).length, arr.indexOf(12), arr.lastIndexOf(0));
var spliced = arr.splice(3, 4, "a", "b");
print(spliced, arr, arr.every(function (v) { return v !== null; }), arr.some(function (v) { return v === "b"; }));
var people = [
  { name: "Ann", age: 31 }, { name: "bob", age: 25 }, { name: "Cleo", age: 31 }, { name: "dan", age: 19 }, { name: "Eve", age: 25 }
];
people.sort(function (p, q) { return p.age - q.age || (p.name.toLowerCase() < q.name.toLowerCase() ? -1 : 1); });
print(people.map(function (p) { return p.name + ":" + p.age; }).join(" "));
print(["b", "a", "C", "é", "e"].sort().join(""));
var matrix = [];
for (var r = 0; r < 4; r++) { matrix.push([]); for (var c = 0; c < 4; c++) matrix[r].push(r === c ? 1 : r * 4 + c); }
print(JSON.stringify(matrix));
var counts = {};
"mississippi".split("").forEach(function (ch) { counts[ch] = (counts[ch] || 0) + 1; });
var out = [];
for (var k in counts) out.push(k + counts[k]);
print(out.join(" "));
var sb = new java.lang.StringBuilder();
for (var j = 0; j < 5; j++) sb.append(j).append(",");
print(sb.toString(), sb.length(), typeof sb);
var list = new java.util.ArrayList();
list.add("pear"); list.add("apple"); list.add("fig");
java.util.Collections.sort(list);
print(list, list.size(), list.get(0), java.lang.Math.max(3, 9), java.lang.Integer.toHexString(48879));
var map = new java.util.HashMap();
map.put("one", 1); map.put("two", 2);
print(map.get("two"), map.containsKey("three"), String(new java.lang.String("java string")).toUpperCase());
switch (typeof list) { case "object": print("a Java object"); break; default: print("something else"); }
var date = new Date(2020, 0, 31);
date.setMonth(1);
print(date.getMonth(), date.getDate(), new Date(NaN).getTime());
var s = "";
loop: for (var a = 0; a < 5; a++) { for (var b = 0; b < 5; b++) { if (b > a) continue loop; if (a === 4) break loop; s += a * b; } }
print(s);
function Stack() { this.items = []; }
Stack.prototype = { push: function (v) { this.items.push(v); return this; }, pop: function () { return this.items.pop(); }, get size() { return this.items.length; } };
var st = new Stack().push(1).push(2).push(3);
print(st.pop(), st.size, String(st.items));
print(escape("a b&c"), unescape("%41%42"), encodeURIComponent("x=1&y=ü"), decodeURIComponent("%E2%82%AC"));
