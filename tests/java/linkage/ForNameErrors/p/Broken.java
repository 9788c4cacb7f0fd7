package p;

public class Broken {
}
