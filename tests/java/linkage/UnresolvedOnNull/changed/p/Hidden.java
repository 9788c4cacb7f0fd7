package p;

// No longer public.
class Hidden {
    public int x;
    public void m() {}
}
