// The checks of a browser test: one line for each as it is made, and `N passed, N failed` at
// the end, with the process's exit status non-zero on any failure.
let passed = 0;
let failed = 0;

export function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passed += 1;
  else failed += 1;
}

export function finishChecks() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
