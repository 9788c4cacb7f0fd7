// Regular expressions, string methods and JSON.
var s = "Hello, World! The year 2024 had 366 days; 1999 had 365.";
print(s.toUpperCase());
print(s.toLowerCase().indexOf("world"), s.lastIndexOf("had"), s.charAt(7), s.charCodeAt(0));
print(s.substring(7, 12), s.substr(-4), s.slice(-9, -5));
print(s.replace(/(\d+)/g, "<$1>"));
print(s.match(/\d{4}/g).join("|"));
var re = /(\w+) had (\d+) days/;
var m = re.exec(s);
print(m[0], m[1], m[2], m.index);
print("a1b22c333d".split(/\d+/).join(","), "x,y,,z".split(",").length);
print("  padded  ".trim() + "|", "abc".concat("def", 1, 2));
print("2024-12-25".replace(/(\d+)-(\d+)-(\d+)/, function (all, y, mo, d) { return d + "/" + mo + "/" + y; }));
var emails = ["a.b@example.com", "bad@", "x_y@host.org", "@none"];
print(emails.filter(function (e) { return /^[\w.]+@[\w]+\.[a-z]{2,}$/.test(e); }).join(" "));
print(/colou?r/i.test("COLOR"), /^\s*$/.test("   "), "aaa".replace(/a*?/g, "-"));
var camel = "background-color-and-border-width".replace(/-([a-z])/g, function (m, c) { return c.toUpperCase(); });
print(camel);
print("tomato".split("").reverse().join(""), "ab".repeat ? "ab".repeat(3) : "no repeat");

var obj = { name: "Rhino", version: 1.7, tags: ["js", "java"], nested: { ok: true, none: null }, n: -0.5e-3 };
var json = JSON.stringify(obj);
print(json);
var back = JSON.parse(json);
print(back.name, back.tags[1], back.nested.ok, back.nested.none, back.n);
print(JSON.stringify([1, "two", { three: 3 }, [4, [5]]], null, 2));
print(JSON.stringify({ a: 1, b: [1, 2], c: "x" }, function (k, v) { return typeof v === "number" ? v * 10 : v; }));
var parsed = JSON.parse('{"list":[1,2,3],"s":"esc\\"aped\\n","u":"\\u00e9"}');
print(parsed.list.length, parsed.s.length, parsed.u.charCodeAt(0));
try {
  JSON.parse("{bad json}");
} catch (e) {
  print(e.name);
}
var table = [];
for (var i = 0; i < 5; i++) table.push({ id: i, sq: i * i, label: "item" + i });
print(JSON.stringify(table.filter(function (r) { return r.sq % 2 === 0; })));
