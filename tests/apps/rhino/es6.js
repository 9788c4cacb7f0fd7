// Maps, sets and symbols, arrow functions, let and const, template strings and the other library
// additions of ECMAScript 2015 that Rhino has in its version 200.
var m = new Map(); m.set("a", 1); m.set("b", 2);
var out = [];
m.forEach(function (v, k) { out.push(k + v); });
print(out.join(","), m.size, m.has("a"));
var s = new Set([3, 1, 3, 2]);
print(s.size, Array.from ? Array.from(s).join(",") : "no from");
let sq = (x) => x * x;
const arr = [1, 2, 3].map(sq);
print(arr, `template ${arr.length}`);
print(Object.assign({}, {z: 1}).z, "abc".includes("b"), "x".padStart(3, "*"));
var sym = Symbol("tag");
print(typeof sym, String(sym));
print(new Date(0).toUTCString(), Number("1e3"), (1234567.891).toLocaleString());
print([3, 1, 2].sort().reverse(), Math.trunc(-4.7), Math.sign(-3), Number.isInteger(5.0), (25).toString(36));
print(JSON.stringify({d: new Date(86400000)}), new Date(2000, 5, 15).getDay());
for (var e of m) print(e[0], e[1]);
print(readFile ? "readFile" : "", typeof load, typeof java.lang.System.getProperty("java.version"));
print(environment ? "env" : "", new java.io.File("/tmp").isDirectory());
print("\u00e9" === "e\u0301".normalize("NFC"), "\u00e9".normalize("NFD").length, "\ufb01".normalize("NFKC"), escape("\u212b".normalize()));
