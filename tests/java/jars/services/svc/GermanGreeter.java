package svc;

public class GermanGreeter implements Greeter {
    public String greet(String name) {
        return "Hallo, " + name;
    }
}
