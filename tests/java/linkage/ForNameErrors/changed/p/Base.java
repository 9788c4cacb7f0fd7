package p;

// Now an interface: p.Sub no longer links.
public interface Base {
}
