// Number formatting and arithmetic, dates in UTC, Math.
print(1 / 3, 2 / 3, 0.1 + 0.2, 1e21, 1e-7, 123456789012345680000, -0, 1 / 0, -1 / 0, 0 / 0);
print((1234.5678).toFixed(2), (0.000123).toExponential(3), (123.456).toPrecision(4), (255).toString(16), (255).toString(2));
print(parseInt("42px"), parseInt("ff", 16), parseFloat("3.14abc"), Number("0x1F"), Number(""), Number("abc"));
print(Math.max(3, 7, 2), Math.min(), Math.floor(-2.5), Math.ceil(-2.5), Math.round(2.5), Math.round(-2.5));
print(Math.sqrt(2), Math.pow(2, 0.5), Math.abs(-7.25), Math.sin(Math.PI / 6).toFixed(10), Math.atan2(1, 1));
print(7 % 3, -7 % 3, 5.5 % 2, 2147483647 + 1, (2147483647 + 1) | 0, -1 >>> 0, 1 << 31, 0xff & 0x0f);
var primes = [];
outer: for (var n = 2; primes.length < 25; n++) {
  for (var i = 0; i < primes.length && primes[i] * primes[i] <= n; i++) {
    if (n % primes[i] === 0) continue outer;
  }
  primes.push(n);
}
print(primes.join(" "));
var sum = 0;
for (var k = 1; k <= 100000; k++) sum += 1 / (k * k);
print(sum, Math.sqrt(sum * 6));
var d = new Date(Date.UTC(2024, 1, 29, 13, 45, 30, 250));
print(d.getTime(), d.toISOString(), d.getUTCDay(), d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate());
print(JSON.stringify(new Date(0)));
var arr = [10, 1, 5, 100, 25];
print(arr.slice().sort(), arr.slice().sort(function (a, b) { return a - b; }), arr.indexOf(5), arr.length);
print(typeof 1, typeof "s", typeof {}, typeof [], typeof null, typeof undefined, typeof function () {});
print(isNaN("x"), isFinite("12"), Number.MAX_VALUE, Number.MIN_VALUE);
function collatz(n) { var steps = 0; while (n !== 1) { n = n % 2 ? 3 * n + 1 : n / 2; steps++; } return steps; }
var best = 0, arg = 0;
for (var x = 1; x < 3000; x++) { var c = collatz(x); if (c > best) { best = c; arg = x; } }
print(arg, best);
